#include "highscore/file_lock.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "highscore/in_out_error.h"
#include "highscore/in_place_rewrite.h"
#include "highscore/temporary_files.h"

namespace duzuverezur {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds StillnessPatience{2000};
// A bound for a writer that keeps its temporary file for ever (hung on a dead network share).
constexpr std::chrono::seconds LongestWait{60};
constexpr std::chrono::milliseconds LockRetryInterval{10};

// What other games change while they write: the file under the name (a rename gives a new
// one, a rewrite in place a new size or time), the temporary files of running writers and the
// journal of one rewriting the file in place.
struct Progress {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::vector<std::string> writers;

    bool operator==(const Progress&) const = default;
};

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

Progress Observe(const std::string& name) {
    Progress progress;
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0) {
        progress.device = status.st_dev;
        progress.inode = status.st_ino;
        progress.size = status.st_size;
        progress.modified = Nanoseconds(status.st_mtim);
        progress.changed = Nanoseconds(status.st_ctim);
    }
    progress.writers = LiveWritersTemporaries(name);
    if (const std::optional<WriterIdentity> inPlace = InPlaceWriterOf(name); inPlace && !IsCertainlyGone(*inPlace)) {
        progress.writers.push_back("in place: " + std::to_string(inPlace->pid) + "@" + inPlace->host);
    }
    return progress;
}

// Decides how long to go on waiting for the lock. It starts to look at the others at the
// first wait, so a lock that is free costs nothing but itself.
class Patience {
public:
    explicit Patience(const std::string& name) : name_(name) {}

    bool Exhausted() {
        const auto now = Clock::now();
        if (!seen_) {
            seen_ = Observe(name_);
            start_ = lastMove_ = now;
            return false;
        }
        if (now - start_ >= LongestWait) {
            return true;
        }
        Progress progress = Observe(name_);
        if (progress != *seen_ || !progress.writers.empty()) {
            seen_ = std::move(progress);
            lastMove_ = now;
        }
        return now - lastMove_ >= StillnessPatience;
    }

private:
    const std::string& name_;
    std::optional<Progress> seen_;
    Clock::time_point start_;
    Clock::time_point lastMove_;
};

// Takes the lock file where the file system has no locks, waiting while another game holds it;
// where the folder takes none, goes without.
void TakeLockFile(const std::string& name, Patience& patience, std::optional<LockFile>& taken) {
    for (;;) {
        switch (LockFile::TryTake(name, taken)) {
            case LockFile::Attempt::Taken:
            case LockFile::Attempt::Impossible: return;
            case LockFile::Attempt::HeldByAnother: break;
        }
        if (patience.Exhausted()) {
            throw InOutError(FileInUse);
        }
        std::this_thread::sleep_for(LockRetryInterval);
    }
}

}  // namespace

HeldFile OpenLocked(const std::string& name, LockKind kind) {
    Patience patience(name);
    std::optional<LockFile> lockFile;
    bool lockFileTried = false;
    for (;;) {
        PosixFile file = PosixFile::OpenExisting(name);
        LockAttempt attempt = file.TryLock(kind);
        // A game that holds the lock may replace the file meanwhile: the lock then waited for is
        // the old file's, and the name leads to a new one, to be opened and locked at once.
        while (attempt == LockAttempt::HeldByAnother && file.IsNamed(name)) {
            if (patience.Exhausted()) {
                throw InOutError(FileInUse);
            }
            std::this_thread::sleep_for(LockRetryInterval);
            attempt = file.TryLock(kind);
        }
        if (attempt == LockAttempt::Unsupported && kind == LockKind::Exclusive && !lockFileTried) {
            TakeLockFile(name, patience, lockFile);
            lockFileTried = true;
        }
        if (attempt != LockAttempt::HeldByAnother && file.IsNamed(name)) {
            return HeldFile(std::move(file), std::move(lockFile));
        }
        if (patience.Exhausted()) {
            throw InOutError(FileInUse);
        }
    }
}

std::optional<HeldFile> OpenLockedForRewriteIfPresent(const std::string& name) {
    if (!FileExists(name)) {
        return std::nullopt;
    }
    return OpenLocked(name, LockKind::Exclusive);
}

}  // namespace duzuverezur
