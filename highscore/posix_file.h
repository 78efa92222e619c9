#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace duzuverezur {

// An open POSIX file whose every step raises the input/output error when it fails.
class PosixFile {
public:
    // Opens an existing file for reading and writing.
    static PosixFile OpenExisting(const std::string& name);
    // Creates a file that must not exist yet, for writing.
    static PosixFile CreateNew(const std::string& name);

    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&&) = delete;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    // Closes a file that Close() did not: only on the way out of a failure that is already
    // being raised, so an error of this close has nothing to add.
    ~PosixFile();

    // Reads up to buffer.size() bytes, fewer only at the end of the file; returns the count.
    std::size_t Read(std::span<std::uint8_t> buffer);
    // Writes the bytes with one write; storing fewer than all of them is a full disk.
    void Write(std::span<const std::uint8_t> bytes);
    bool AtEnd();
    void Sync();
    void SetModeOf(const std::string& name);
    void Close();

private:
    friend void SyncDirectoryOf(const std::string& name);
    explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

bool FileExists(const std::string& name);
void RenameFile(const std::string& from, const std::string& to);
// Makes a rename in the directory of `name` durable.
void SyncDirectoryOf(const std::string& name);
// Removes a file on the way out of a failure that is already being raised.
void RemoveLeftover(const std::string& name) noexcept;

}  // namespace duzuverezur
