// A library preloaded into a game (LD_PRELOAD) that cuts the writes to one file after a given
// number of bytes, as a power cut, a killed process or a failing disk cuts them. It watches
// write, pwrite, pwrite64, writev, pwritev and pwritev64 on every descriptor that leads to the
// one file (by device and inode, whatever its name), counts the bytes that reach it from the
// start of the process, and once the next write would take the count beyond the cut, lets only
// the bytes up to the cut through and then:
//   die         kills the process with SIGKILL; a write that ends exactly at the cut also dies
//               after it, so a cut at the full count is a death right after the last byte
//   eio         fails that write with EIO; later writes pass
//   short       returns the short count of that write; later writes pass
//   eio-sticky  fails that write and every later write to the file with EIO (a dying disk)
// Set by the environment:
//   DUZUVEREZUR_CUT_FILE       "<device>:<inode>" of the file to watch (decimal)
//   DUZUVEREZUR_CUT_AT         the cut, in bytes; without it the writes are only counted
//   DUZUVEREZUR_CUT_KIND       one of the kinds above
//   DUZUVEREZUR_CUT_REPORT_FD  a descriptor that receives the count after every write to the
//                              file, as decimal digits at its start
// Writes inside the C library (stdio) do not pass through here; the game writes with write(2).
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Kind { None, Die, Eio, Short, EioSticky };

struct Watch {
    bool active = false;
    dev_t device = 0;
    ino_t inode = 0;
    Kind kind = Kind::None;
    std::uint64_t cutAt = 0;
    int reportFd = -1;
    std::uint64_t written = 0;
    bool cut = false;
    bool failing = false;  // eio-sticky after its cut
};

Kind KindNamed(const char* name) {
    if (name == nullptr) return Kind::None;
    if (std::strcmp(name, "die") == 0) return Kind::Die;
    if (std::strcmp(name, "eio") == 0) return Kind::Eio;
    if (std::strcmp(name, "short") == 0) return Kind::Short;
    if (std::strcmp(name, "eio-sticky") == 0) return Kind::EioSticky;
    return Kind::None;
}

Watch ReadWatch() {
    Watch watch;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    const char* file = std::getenv("DUZUVEREZUR_CUT_FILE");
    if (file == nullptr || std::sscanf(file, "%llu:%llu", &device, &inode) != 2) {
        return watch;
    }
    watch.active = true;
    watch.device = static_cast<dev_t>(device);
    watch.inode = static_cast<ino_t>(inode);
    if (const char* at = std::getenv("DUZUVEREZUR_CUT_AT")) {
        watch.cutAt = std::strtoull(at, nullptr, 10);
        watch.kind = KindNamed(std::getenv("DUZUVEREZUR_CUT_KIND"));
    }
    if (const char* fd = std::getenv("DUZUVEREZUR_CUT_REPORT_FD")) {
        watch.reportFd = std::atoi(fd);
    }
    return watch;
}

Watch& TheWatch() {
    static Watch watch = ReadWatch();
    return watch;
}

bool IsWatched(int fd) {
    const Watch& watch = TheWatch();
    struct stat status {};
    return watch.active && ::fstat(fd, &status) == 0 && status.st_dev == watch.device && status.st_ino == watch.inode;
}

// Straight to the kernel, so that the report is no write of the game's.
void Report() {
    const Watch& watch = TheWatch();
    if (watch.reportFd < 0) {
        return;
    }
    char digits[24];
    const int length =
        std::snprintf(digits, sizeof digits, "%-20llu\n", static_cast<unsigned long long>(watch.written));
    ::syscall(SYS_pwrite64, watch.reportFd, digits, static_cast<std::size_t>(length), 0L);
}

template <typename T>
T Next(const char* name) {
    return reinterpret_cast<T>(::dlsym(RTLD_NEXT, name));
}

// One write to the watched file of `count` bytes; `pass(limit)` makes the real call for the
// first `limit` bytes of it.
template <typename Pass>
ssize_t Cut(std::size_t count, Pass pass) {
    Watch& watch = TheWatch();
    if (watch.failing) {
        errno = EIO;
        return -1;
    }
    const bool pending = watch.kind != Kind::None && !watch.cut;
    const std::uint64_t room = watch.cutAt > watch.written ? watch.cutAt - watch.written : 0;
    const bool reaches = pending && watch.written + count >= watch.cutAt;
    const bool exceeds = pending && watch.written + count > watch.cutAt;
    if (!(watch.kind == Kind::Die ? reaches : exceeds)) {
        const ssize_t result = pass(count);
        if (result > 0) {
            watch.written += static_cast<std::uint64_t>(result);
        }
        Report();
        return result;
    }
    ssize_t through = 0;
    if (room > 0) {
        through = pass(static_cast<std::size_t>(room));
        if (through < 0) {
            return through;  // the file system's own failure comes first
        }
        watch.written += static_cast<std::uint64_t>(through);
    }
    watch.cut = true;
    Report();
    switch (watch.kind) {
        case Kind::Die: ::kill(::getpid(), SIGKILL); break;
        case Kind::Short: return through;
        case Kind::EioSticky: watch.failing = true; break;
        default: break;
    }
    errno = EIO;
    return -1;
}

// The first `limit` bytes of a vector of buffers, in a copy of its entries.
struct Prefix {
    iovec entries[64];
    int count = 0;
};

Prefix PrefixOf(const iovec* iov, int iovcnt, std::size_t limit) {
    Prefix prefix;
    for (int i = 0; i < iovcnt && i < 64 && limit > 0; ++i) {
        prefix.entries[i] = iov[i];
        if (prefix.entries[i].iov_len > limit) {
            prefix.entries[i].iov_len = limit;
        }
        limit -= prefix.entries[i].iov_len;
        prefix.count = i + 1;
    }
    return prefix;
}

std::size_t Total(const iovec* iov, int iovcnt) {
    std::size_t total = 0;
    for (int i = 0; i < iovcnt; ++i) {
        total += iov[i].iov_len;
    }
    return total;
}

// A write of one buffer, at the file's position or at an offset.
template <typename Real, typename... Offset>
ssize_t WriteBuffer(Real real, int fd, const void* buffer, std::size_t count, Offset... offset) {
    if (count == 0 || !IsWatched(fd)) {
        return real(fd, buffer, count, offset...);
    }
    return Cut(count, [&](std::size_t limit) { return real(fd, buffer, limit, offset...); });
}

// A write of a vector of buffers, at the file's position or at an offset.
template <typename Real, typename... Offset>
ssize_t WriteVector(Real real, int fd, const iovec* iov, int iovcnt, Offset... offset) {
    const std::size_t count = Total(iov, iovcnt);
    if (count == 0 || !IsWatched(fd)) {
        return real(fd, iov, iovcnt, offset...);
    }
    return Cut(count, [&](std::size_t limit) {
        const Prefix prefix = PrefixOf(iov, iovcnt, limit);
        return real(fd, prefix.entries, prefix.count, offset...);
    });
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, std::size_t count) {
    static const auto real = Next<ssize_t (*)(int, const void*, std::size_t)>("write");
    return WriteBuffer(real, fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    static const auto real = Next<ssize_t (*)(int, const void*, std::size_t, off_t)>("pwrite");
    return WriteBuffer(real, fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, std::size_t count, off64_t offset) {
    static const auto real = Next<ssize_t (*)(int, const void*, std::size_t, off64_t)>("pwrite64");
    return WriteBuffer(real, fd, buffer, count, offset);
}

ssize_t writev(int fd, const iovec* iov, int iovcnt) {
    static const auto real = Next<ssize_t (*)(int, const iovec*, int)>("writev");
    return WriteVector(real, fd, iov, iovcnt);
}

ssize_t pwritev(int fd, const iovec* iov, int iovcnt, off_t offset) {
    static const auto real = Next<ssize_t (*)(int, const iovec*, int, off_t)>("pwritev");
    return WriteVector(real, fd, iov, iovcnt, offset);
}

ssize_t pwritev64(int fd, const iovec* iov, int iovcnt, off64_t offset) {
    static const auto real = Next<ssize_t (*)(int, const iovec*, int, off64_t)>("pwritev64");
    return WriteVector(real, fd, iov, iovcnt, offset);
}

}  // extern "C"
