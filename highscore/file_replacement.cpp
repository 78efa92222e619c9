#include "highscore/file_replacement.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "highscore/in_out_error.h"
#include "highscore/in_place_rewrite.h"
#include "highscore/temporary_files.h"

namespace duzuverezur {

namespace {

constexpr int TemporaryNameAttempts = 100;

struct TemporaryFile {
    PosixFile file;
    std::string name;
};

// A fresh file beside `target`, so the rename over it stays within one file system.
TemporaryFile CreateTemporaryBeside(const std::string& target) {
    const std::string stem = TemporaryStem(target);
    for (int attempt = 0;; ++attempt) {
        std::string name = stem + std::to_string(attempt);
        try {
            return {PosixFile::CreateNew(name), std::move(name)};
        } catch (const InOutError& error) {
            // EEXIST keeps its own number: a leftover of an earlier run, try the next name.
            if (error.number() != EEXIST || attempt + 1 == TemporaryNameAttempts) {
                throw;
            }
        }
    }
}

// The failures of the way through a temporary file that say only that this way is closed:
// a folder that may not be written or whose sticky bit protects another user's file (access
// denied), a file that is a mount point (EBUSY) or lies on another file system than its folder
// (EXDEV), and a disk with no room for a second copy.
bool ClosesTheWayThroughATemporaryFile(const InOutError& error) {
    const int number = error.number();
    return number == AccessDenied || number == DiskFull || number == InOutErrorNumber(EBUSY) ||
           number == InOutErrorNumber(EXDEV);
}

// Writes the bytes to a temporary file and renames it over the target.
void ReplaceThroughTemporaryFile(const std::string& target, HeldFile* current, std::span<const std::uint8_t> bytes) {
    TemporaryFile temporary = CreateTemporaryBeside(target);
    try {
        if (current != nullptr) {
            temporary.file.TakeOwnerAndModeOf(current->file().Status());
        }
        temporary.file.Write(bytes);
        temporary.file.Sync();
        temporary.file.Close();
        RenameFile(temporary.name, target);
    } catch (...) {
        RemoveLeftover(temporary.name);
        throw;
    }
    SyncDirectoryOf(target);
}

}  // namespace

void ReplaceFileContents(const std::string& target, HeldFile* current, std::span<const std::uint8_t> bytes) {
    // One file under several names: a rename would part them, so every name keeps it this way.
    if (current != nullptr && current->file().Status().st_nlink > 1) {
        RewriteInPlace(current->file(), bytes);
        return;
    }
    if (current != nullptr && current->ExcludesOthers()) {
        RemoveStaleTemporaries(target);
    }
    try {
        ReplaceThroughTemporaryFile(target, current, bytes);
    } catch (const InOutError& error) {
        if (current == nullptr || !ClosesTheWayThroughATemporaryFile(error)) {
            throw;
        }
        RewriteInPlace(current->file(), bytes);
    }
}

}  // namespace duzuverezur
