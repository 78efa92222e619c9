#include "highscore/file_replacement.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "highscore/in_out_error.h"

namespace duzuverezur {

namespace {

constexpr int TemporaryNameAttempts = 100;

struct TemporaryFile {
    PosixFile file;
    std::string name;
};

// A fresh file beside `target`, so the rename over it stays within one file system.
TemporaryFile CreateTemporaryBeside(const std::string& target) {
    const std::string stem = target + ".tmp" + std::to_string(::getpid()) + "-";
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

}  // namespace

void ReplaceFileContents(const std::string& target, PosixFile* current, std::span<const std::uint8_t> bytes) {
    // One file under several names: a rename would part them, so every name keeps it this way.
    if (current != nullptr && current->Status().st_nlink > 1) {
        current->Overwrite(bytes);
        return;
    }
    std::optional<TemporaryFile> temporary;
    try {
        temporary.emplace(CreateTemporaryBeside(target));
    } catch (const InOutError& error) {
        // A folder the player may not write, holding a file the player may: rewrite it there.
        if (error.number() == AccessDenied && current != nullptr) {
            current->Overwrite(bytes);
            return;
        }
        throw;
    }
    try {
        if (current != nullptr) {
            temporary->file.TakeOwnerAndModeOf(current->Status());
        }
        temporary->file.Write(bytes);
        temporary->file.Sync();
        temporary->file.Close();
        RenameFile(temporary->name, target);
    } catch (...) {
        RemoveLeftover(temporary->name);
        throw;
    }
    SyncDirectoryOf(target);
}

}  // namespace duzuverezur
