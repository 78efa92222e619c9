#include "highscore/file_lock.h"

#include <chrono>
#include <thread>

#include "highscore/in_out_error.h"

namespace duzuverezur {

namespace {

constexpr std::chrono::milliseconds LockPatience{2000};
constexpr std::chrono::milliseconds LockRetryInterval{10};

}  // namespace

PosixFile OpenLocked(const std::string& name, LockKind kind) {
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    for (;;) {
        PosixFile file = PosixFile::OpenExisting(name);
        bool locked = file.TryLock(kind);
        while (!locked && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(LockRetryInterval);
            locked = file.TryLock(kind);
        }
        // A game that held the lock may have replaced the file meanwhile: this lock then holds
        // the old one, and the name leads to a new one, to be opened and locked again.
        if (locked && file.IsNamed(name)) {
            return file;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw InOutError(FileInUse);
        }
    }
}

std::optional<PosixFile> OpenLockedForRewriteIfPresent(const std::string& name) {
    if (!FileExists(name)) {
        return std::nullopt;
    }
    return OpenLocked(name, LockKind::Exclusive);
}

}  // namespace duzuverezur
