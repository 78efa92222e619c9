#include "posix_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "in_out_error.h"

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
    const int descriptor = RetryOnInterrupt([&] { return ::open(name.c_str(), O_RDWR | O_CLOEXEC); });
    if (descriptor < 0) {
        RaiseInOutErrorFromErrno();
    }
    return PosixFile(descriptor);
}

PosixFile PosixFile::CreateNew(const std::string& name) {
    const int descriptor = RetryOnInterrupt(
        [&] { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode); });
    if (descriptor < 0) {
        RaiseInOutErrorFromErrno();
    }
    return PosixFile(descriptor);
}

PosixFile::PosixFile(PosixFile&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }

PosixFile::~PosixFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t PosixFile::Read(std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t got = RetryOnInterrupt(
            [&] { return ::read(descriptor_, buffer.data() + total, buffer.size() - total); });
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

bool PosixFile::AtEnd() {
    const off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
    if (position < 0) {
        RaiseInOutErrorFromErrno();
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        RaiseInOutErrorFromErrno();
    }
    return position >= status.st_size;
}

void PosixFile::Sync() {
    if (RetryOnInterrupt([&] { return ::fsync(descriptor_); }) != 0) {
        RaiseInOutErrorFromErrno();
    }
}

void PosixFile::SetModeOf(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        return;  // nothing to take the mode from: the new file keeps the usual one
    }
    if (::fchmod(descriptor_, status.st_mode & 07777) != 0) {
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

void SyncDirectoryOf(const std::string& name) {
    const std::string directory = DirectoryOf(name);
    const int descriptor =
        RetryOnInterrupt([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor < 0) {
        RaiseInOutErrorFromErrno();
    }
    PosixFile file(descriptor);
    // Some file systems cannot sync a directory and say so with EINVAL; the rename stands.
    if (RetryOnInterrupt([&] { return ::fsync(descriptor); }) != 0 && errno != EINVAL) {
        RaiseInOutErrorFromErrno();
    }
    file.Close();
}

}  // namespace duzuverezur

namespace duzuverezur {

void RemoveLeftover(const std::string& name) noexcept { ::unlink(name.c_str()); }

}  // namespace duzuverezur
