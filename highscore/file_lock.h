#pragma once

#include <optional>
#include <string>

#include "highscore/posix_file.h"

namespace duzuverezur {

// Opens the existing file and locks it, shared for reading or exclusive for its rewrite, so
// that another game on the same file waits its turn. It waits for as long as the games ahead
// of it make progress (the table is rewritten, or one of them is writing its temporary file);
// when nothing at all has moved for about two seconds, another program holds the file, and it
// raises the input/output error FileInUse. Where the file system has no locks, the file is
// opened without one.
PosixFile OpenLocked(const std::string& name, LockKind kind);

// The same with an exclusive lock, or nothing when no file of that name exists.
std::optional<PosixFile> OpenLockedForRewriteIfPresent(const std::string& name);

}  // namespace duzuverezur
