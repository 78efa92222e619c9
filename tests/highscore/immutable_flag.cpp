/*
 * Reads the file's inode flags, changes only the immutable bit and writes the flags back, so the
 * other attributes stay as they were.
 */
#include "tests/highscore/immutable_flag.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace duzuverezur::testing {

int SetImmutable(const std::string& path, bool immutable) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int flags = 0;
    int result = ::ioctl(fd, FS_IOC_GETFLAGS, &flags);
    if (result == 0) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        result = ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    // errno is captured before close, which could overwrite it.
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace duzuverezur::testing
