#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "highscore/file_lock.h"

namespace duzuverezur {

// Makes the regular file `target` hold `bytes`. `current` is the file open under that name and
// held, or null where there is none yet. The bytes go to a synced temporary file beside the
// target, which takes the old file's owner, group and mode and is renamed over it, so a
// failure leaves the old file whole.
//
// Where the old file can be written but cannot be replaced by a rename, it is rewritten in
// place instead: in a folder that refuses the temporary file, in a shared sticky folder where
// the file belongs to another user, where the file is a mount point of its own (a single file
// bound into a container), on a disk too full for a second copy, and for a file under several
// hard links, which a rename would part. That rewrite is recoverable at every point (see
// RewriteInPlace).
//
// Held against other games, it first removes the temporary files that killed games left beside
// the target.
void ReplaceFileContents(const std::string& target, HeldFile* current, std::span<const std::uint8_t> bytes);

}  // namespace duzuverezur
