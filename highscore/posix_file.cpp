#include "highscore/posix_file.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "highscore/in_out_error.h"

namespace duzuverezur {

namespace {

constexpr mode_t NewFileMode = 0666;  // narrowed by the umask, as for any new file

template <typename Call>
auto RetryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

std::string DirectoryOf(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

PosixFile PosixFile::OpenExisting(const std::string& name) {
    // Opening a FIFO blocks and opening a device may act on it, so only a regular file is
    // opened at all; the open itself does not wait either, for a FIFO put there meanwhile.
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        throw InOutError(AccessDenied);
    }
    const int descriptor =
        RetryOnInterrupt([&] { return ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (descriptor < 0) {
        RaiseInOutErrorFromErrno();
    }
    PosixFile file(descriptor);
    if (!S_ISREG(file.Status().st_mode)) {
        throw InOutError(AccessDenied);
    }
    return file;
}

PosixFile PosixFile::CreateNew(const std::string& name) {
    const int descriptor =
        RetryOnInterrupt([&] { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode); });
    if (descriptor < 0) {
        RaiseInOutErrorFromErrno();
    }
    return PosixFile(descriptor);
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : descriptor_(other.descriptor_), exclusivelyLocked_(other.exclusivelyLocked_) {
    other.descriptor_ = -1;
    other.exclusivelyLocked_ = false;
}

PosixFile::~PosixFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t PosixFile::ReadAt(off_t offset, std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t got = RetryOnInterrupt([&] {
            return ::pread(descriptor_, buffer.data() + total, buffer.size() - total,
                           offset + static_cast<off_t>(total));
        });
        if (got < 0) {
            RaiseInOutErrorFromErrno();
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void PosixFile::Write(std::span<const std::uint8_t> bytes) {
    const ssize_t written = RetryOnInterrupt([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
    if (written < 0) {
        RaiseInOutErrorFromErrno();
    }
    if (static_cast<std::size_t>(written) < bytes.size()) {
        throw InOutError(DiskFull);
    }
}

void PosixFile::Sync() {
    if (RetryOnInterrupt([&] { return ::fsync(descriptor_); }) != 0) {
        RaiseInOutErrorFromErrno();
    }
}

void PosixFile::WriteAt(off_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t written = RetryOnInterrupt([&] {
            return ::pwrite(descriptor_, bytes.data() + total, bytes.size() - total,
                            offset + static_cast<off_t>(total));
        });
        if (written < 0) {
            RaiseInOutErrorFromErrno();
        }
        if (written == 0) {
            throw InOutError(DiskFull);
        }
        total += static_cast<std::size_t>(written);
    }
}

void PosixFile::Truncate(off_t size) {
    if (RetryOnInterrupt([&] { return ::ftruncate(descriptor_, size); }) != 0) {
        RaiseInOutErrorFromErrno();
    }
}

struct stat PosixFile::Status() {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        RaiseInOutErrorFromErrno();
    }
    return status;
}

bool PosixFile::IsNamed(const std::string& name) {
    struct stat named {};
    if (::stat(name.c_str(), &named) != 0) {
        RaiseInOutErrorFromErrno();
    }
    const struct stat own = Status();
    return named.st_dev == own.st_dev && named.st_ino == own.st_ino;
}

LockAttempt PosixFile::TryLock(LockKind kind) {
    const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    if (RetryOnInterrupt([&] { return ::flock(descriptor_, operation); }) == 0) {
        exclusivelyLocked_ = kind == LockKind::Exclusive;
        return LockAttempt::Taken;
    }
    switch (errno) {
        case EWOULDBLOCK: return LockAttempt::HeldByAnother;
        case ENOLCK:      // NFS without its lock service
        case EOPNOTSUPP:  // file systems that refuse flock
        case ENOSYS:
        case EINVAL: return LockAttempt::Unsupported;
        default: RaiseInOutErrorFromErrno();
    }
}

void PosixFile::TakeOwnerAndModeOf(const struct stat& other) {
    // Only root may give a file away, and others only to a group of their own: where the
    // owner cannot be kept, the group may still be, and the mode always is. A file system that
    // keeps no owners or modes (FAT through FUSE) answers ENOSYS or EOPNOTSUPP: there is
    // nothing to keep.
    const auto keepsNoSuchThing = [] { return errno == ENOSYS || errno == EOPNOTSUPP; };
    if (::fchown(descriptor_, other.st_uid, other.st_gid) != 0 && !keepsNoSuchThing()) {
        if (errno != EPERM) {
            RaiseInOutErrorFromErrno();
        }
        if (::fchown(descriptor_, static_cast<uid_t>(-1), other.st_gid) != 0 && errno != EPERM && !keepsNoSuchThing()) {
            RaiseInOutErrorFromErrno();
        }
    }
    if (::fchmod(descriptor_, other.st_mode & 07777) != 0 && !keepsNoSuchThing()) {
        RaiseInOutErrorFromErrno();
    }
}

void PosixFile::Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    if (::close(descriptor) != 0 && errno != EINTR) {
        RaiseInOutErrorFromErrno();
    }
}

bool FileExists(const std::string& name) {
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0;
}

void RenameFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        RaiseInOutErrorFromErrno();
    }
}

void SyncDirectoryOf(const std::string& name) noexcept {
    const std::string directory = DirectoryOf(name);
    // A folder that may be written but not read cannot be opened for the sync, and some file
    // systems cannot sync a directory: the rename stands all the same.
    const int descriptor =
        RetryOnInterrupt([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor >= 0) {
        RetryOnInterrupt([&] { return ::fsync(descriptor); });
        ::close(descriptor);
    }
}

void RemoveLeftover(const std::string& name) noexcept { ::unlink(name.c_str()); }

std::vector<std::uint8_t> PeekAt(const std::string& name, off_t offset, std::size_t count) noexcept {
    std::vector<std::uint8_t> bytes;
    const int descriptor =
        RetryOnInterrupt([&] { return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (descriptor < 0) {
        return bytes;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > offset) {
        bytes.resize(count);
        const ssize_t got = RetryOnInterrupt([&] { return ::pread(descriptor, bytes.data(), count, offset); });
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(descriptor);
    return bytes;
}

}  // namespace duzuverezur
