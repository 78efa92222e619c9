#pragma once

#include <optional>
#include <string>

#include "highscore/lock_file.h"
#include "highscore/posix_file.h"

namespace duzuverezur {

// The table's file, open, and held against other games for as long as this lives.
class HeldFile {
public:
    HeldFile(PosixFile file, std::optional<LockFile> lockFile)
        : file_(std::move(file)), lockFile_(std::move(lockFile)) {}

    PosixFile& file() { return file_; }
    // Whether no other game writes meanwhile: the exclusive lock, or where the file system has
    // no locks, the lock file beside the table.
    bool ExcludesOthers() const { return file_.HoldsExclusiveLock() || lockFile_.has_value(); }

private:
    PosixFile file_;
    std::optional<LockFile> lockFile_;
};

// Opens the existing file and holds it, shared for reading or exclusive for its rewrite, so that
// another game on the same file waits its turn. It waits for as long as the games ahead of it
// make progress (the table is replaced or rewritten, one of them is writing its temporary file,
// or the journal of one rewriting it in place stands in it); when nothing at all has moved for
// about two seconds, another program holds the file, and it raises the input/output error
// FileInUse. Where the file system has no locks, a rewrite holds the lock file instead, and a
// reading goes without: a replacement by rename is seen whole, and a rewrite in place through
// its journal. Where the folder takes no lock file either, the file goes unguarded.
HeldFile OpenLocked(const std::string& name, LockKind kind);

// The same with an exclusive lock, or nothing when no file of that name exists.
std::optional<HeldFile> OpenLockedForRewriteIfPresent(const std::string& name);

}  // namespace duzuverezur
