#pragma once

#include <optional>
#include <string>

#include "highscore/posix_file.h"

namespace duzuverezur {

// Opens the existing file and locks it, shared for reading or exclusive for its rewrite, so
// that another game on the same file waits its turn. A lock that cannot be had within about
// two seconds raises the input/output error FileInUse.
PosixFile OpenLocked(const std::string& name, LockKind kind);

// The same with an exclusive lock, or nothing when no file of that name exists.
std::optional<PosixFile> OpenLockedForRewriteIfPresent(const std::string& name);

}  // namespace duzuverezur
