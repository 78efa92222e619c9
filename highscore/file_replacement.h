#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "highscore/posix_file.h"

namespace duzuverezur {

// Makes the regular file `target` hold `bytes`. `current` is the file open under that name and
// locked, or null where there is none yet. The bytes go to a synced temporary file beside the
// target, which takes the old file's owner, group and mode and is renamed over it, so a
// failure leaves the old file whole. Where no temporary file may be made beside it, and for a
// file under several hard links, the current file is rewritten in place instead.
void ReplaceFileContents(const std::string& target, PosixFile* current, std::span<const std::uint8_t> bytes);

}  // namespace duzuverezur
