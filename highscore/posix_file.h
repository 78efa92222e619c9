#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace duzuverezur {

enum class LockKind { Shared, Exclusive };

enum class LockAttempt {
    Taken,
    HeldByAnother,
    // The file system has no locks (NFS without its lock service, some FUSE and network
    // file systems): the file is used without one, as it would be by a game that never locks.
    Unsupported,
};

// An open POSIX file whose every step raises the input/output error when it fails.
class PosixFile {
public:
    // Opens an existing regular file for reading and writing. Anything else of that name (a
    // FIFO, a socket, a device, a directory) is refused as access denied without waiting on it.
    static PosixFile OpenExisting(const std::string& name);
    // Creates a file that must not exist yet, for writing.
    static PosixFile CreateNew(const std::string& name);

    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&&) = delete;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    // Closes a file that Close() did not: on the way out of a failure that is already being
    // raised, or to release a lock, where an error of this close has nothing to add.
    ~PosixFile();

    // Reads up to buffer.size() bytes from `offset`, fewer only at the end of the file; returns
    // the count. The file's position stays where it was.
    std::size_t ReadAt(off_t offset, std::span<std::uint8_t> buffer);
    // Writes the bytes with one write; storing fewer than all of them is a full disk.
    void Write(std::span<const std::uint8_t> bytes);
    // Writes all the bytes at `offset`, going on after a write that stores only part of them;
    // one that stores nothing more is a full disk.
    void WriteAt(off_t offset, std::span<const std::uint8_t> bytes);
    void Truncate(off_t size);
    void Sync();
    struct stat Status();
    // Whether `name` still leads to this very file.
    bool IsNamed(const std::string& name);
    // Takes the lock without waiting.
    LockAttempt TryLock(LockKind kind);
    // Whether this file holds the exclusive lock, so that no other game writes meanwhile.
    bool HoldsExclusiveLock() const { return exclusivelyLocked_; }
    // Gives this file the owner, group and mode of another, as far as the process may and the
    // file system keeps them.
    void TakeOwnerAndModeOf(const struct stat& other);
    void Close();

private:
    explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
    bool exclusivelyLocked_ = false;
};

bool FileExists(const std::string& name);
void RenameFile(const std::string& from, const std::string& to);
// Makes a rename in the directory of `name` durable, as far as the directory lets itself be
// opened and synced. It reports nothing: the rename before it has already made the change, and
// a failure here would tell the player of a loss that did not happen.
void SyncDirectoryOf(const std::string& name) noexcept;
// Removes a file on the way out of a failure that is already being raised.
void RemoveLeftover(const std::string& name) noexcept;
// Up to `count` bytes of the regular file `name` from `offset`, read without waiting and without
// a lock; whatever cannot be read is simply not there. For looking at what other games are doing.
std::vector<std::uint8_t> PeekAt(const std::string& name, off_t offset, std::size_t count) noexcept;

}  // namespace duzuverezur
