#include "highscore/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "highscore/writer_identity.h"

namespace duzuverezur {

namespace {

// No game holds the table for this long: a lock file as old as this was left by one that died.
constexpr std::chrono::seconds AbandonedAfter{60};

std::string ContentOf(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// "<pid> <host> <token>": the token tells this game's lock from one of a game that had the same
// number on another machine or earlier.
std::string OwnContent() {
    const WriterIdentity own = OwnIdentity();
    return std::to_string(own.pid) + " " + own.host + " " + std::to_string(std::random_device()()) + "\n";
}

bool IsAbandoned(const std::string& name, const std::string& content) {
    std::istringstream fields(content);
    WriterIdentity holder;
    if (fields >> holder.pid >> holder.host && IsCertainlyGone(holder)) {
        return true;
    }
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        return false;
    }
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime);
    return age > AbandonedAfter;
}

bool WriteAll(int descriptor, const std::string& content) {
    return ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size());
}

}  // namespace

LockFile::Attempt LockFile::TryTake(const std::string& table, std::optional<LockFile>& taken) {
    const std::string name = table + ".lock";
    const std::string content = OwnContent();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            const bool written = WriteAll(descriptor, content);
            if (::close(descriptor) != 0 || !written) {
                ::unlink(name.c_str());
                return Attempt::Impossible;
            }
            taken.emplace(LockFile(name, content));
            return Attempt::Taken;
        }
        if (errno != EEXIST) {
            return Attempt::Impossible;
        }
        // Read twice, so that a lock file another game has just put in place of the abandoned one
        // is not taken for it.
        const std::string holder = ContentOf(name);
        if (!IsAbandoned(name, holder) || ContentOf(name) != holder) {
            return Attempt::HeldByAnother;
        }
        ::unlink(name.c_str());
    }
    return Attempt::HeldByAnother;
}

LockFile::LockFile(LockFile&& other) noexcept : name_(std::move(other.name_)), content_(std::move(other.content_)) {
    other.name_.clear();
}

LockFile::~LockFile() {
    if (!name_.empty() && ContentOf(name_) == content_) {
        ::unlink(name_.c_str());
    }
}

}  // namespace duzuverezur
