#pragma once

#include <optional>
#include <string>

namespace duzuverezur {

// Where the file system keeps no locks (NFS without its lock service, some FUSE and network
// file systems), a game holds the table against other games by a file beside it that can only
// be made where none exists yet: "Highscore.hsf.lock", naming the game that holds it.
class LockFile {
public:
    enum class Attempt {
        Taken,
        HeldByAnother,
        // The folder takes no file (it may not be written, or is full): the table goes unguarded.
        Impossible,
    };

    // Tries once to take the lock for `table`. The lock file of a game that is gone, or one
    // older than any game holds it, is removed first.
    static Attempt TryTake(const std::string& table, std::optional<LockFile>& taken);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&&) = delete;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    // Removes the lock file, as long as it is still this game's.
    ~LockFile();

private:
    LockFile(std::string name, std::string content) : name_(std::move(name)), content_(std::move(content)) {}
    std::string name_;
    std::string content_;
};

}  // namespace duzuverezur
