/*
 * Sets up and tears down the FAT disk that tests use. The constructor makes an image with
 * mkfs.vfat, starts fusefat on it in a forked child, and polls until the folder lies on a
 * different device. The destructor unmounts the folder and waits for the server to end. A step
 * that cannot be done leaves a skip reason instead of a failure, with server_ at -1, so the
 * destructor then does nothing.
 */
#include "tests/highscore/fat_disk.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace duzuverezur::testing {

namespace {

constexpr const char* MountPoint = "fat";
// Generous for a busy machine: mounting and unmounting take milliseconds when all is well.
constexpr std::chrono::seconds Patience{20};
constexpr std::chrono::milliseconds PollInterval{10};

// Once fusefat has mounted, the folder lies on a different device from the working directory;
// before that, both are on the same one.
bool IsMounted() {
    struct stat folder {};
    struct stat here {};
    return ::stat(MountPoint, &folder) == 0 && ::stat(".", &here) == 0 && folder.st_dev != here.st_dev;
}

// WNOHANG keeps the poll from blocking; only a reaped child returns its pid.
bool HasEnded(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; }

}  // namespace

FatDisk::FatDisk() {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        skipReason_ = std::string("no FUSE device to mount a FAT disk through: ") + std::strerror(errno);
        return;
    }
    if (std::system("mkfs.vfat -C fat.img 2048 >/dev/null 2>&1") != 0) {
        skipReason_ = "mkfs.vfat (dosfstools) cannot make a FAT image here";
        return;
    }
    ::mkdir(MountPoint, 0755);
    server_ = ::fork();
    // The child silences its output and runs fusefat in the foreground (-f), so this pid is the
    // server itself; 127 marks a failed exec.
    if (server_ == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("fusefat", "fusefat", "-f", "-o", "rw+", "fat.img", MountPoint, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!IsMounted()) {
        const bool ended = server_ < 0 || HasEnded(server_);
        if (ended || std::chrono::steady_clock::now() > deadline) {
            if (!ended) {
                ::kill(server_, SIGKILL);
                ::waitpid(server_, nullptr, 0);
            }
            server_ = -1;
            skipReason_ = "fusefat cannot mount a FAT image here";
            return;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

FatDisk::~FatDisk() {
    if (server_ < 0) {
        return;
    }
    // The server ends by itself once its file system is unmounted.
    if (::umount2(MountPoint, MNT_DETACH) != 0) {
        std::system("fusermount -u -z fat >/dev/null 2>&1");
    }
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!HasEnded(server_)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(server_, SIGKILL);
            ::waitpid(server_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

}  // namespace duzuverezur::testing
