/*
 * Runs a test step in a forked child process and sends what it left behind back to the parent
 * through a pipe. StartReportingChild forks and writes whatever its body returns. StartInChild
 * uses RunHere as that body: it runs prepare and then step, and collects the error, the file and
 * the directory listing. Serialise packs that into length-prefixed fields, and Deserialise reads
 * them back in the same order. Every start must be followed by FinishReportingChild, which drains
 * the pipe, reaps the child and yields nullopt unless the child exited with status zero.
 */
#include "tests/highscore/child_process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "highscore/in_out_error.h"
#include "tests/highscore/highscore_bytes.h"

namespace duzuverezur::testing {

namespace {

// The report travels through a pipe as a sequence of length-prefixed strings.
void Put(std::string& out, const std::string& field) {
    // The four-byte length is copied in the machine's own byte order, which Take reads back
    // unchanged because both ends run the same build.
    const auto size = static_cast<std::uint32_t>(field.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += field;
}

// Advances pos past one field and throws when the prefix or the body is cut short, for example a
// prefix saying 3 followed by only 2 bytes.
std::string Take(const std::string& in, std::size_t& pos) {
    std::uint32_t size = 0;
    if (pos + sizeof size > in.size()) {
        throw std::runtime_error("truncated report from the child");
    }
    std::memcpy(&size, in.data() + pos, sizeof size);
    pos += sizeof size;
    if (pos + size > in.size()) {
        throw std::runtime_error("truncated report from the child");
    }
    std::string field = in.substr(pos, size);
    pos += size;
    return field;
}

std::string Serialise(const ChildOutcome& outcome) {
    std::string out;
    Put(out, outcome.skipReason);
    Put(out, outcome.unexpected);
    // An absent error number travels as an empty string, which Deserialise tells apart from any
    // real number, since to_string never yields one.
    Put(out, outcome.errorNumber ? std::to_string(*outcome.errorNumber) : "");
    Put(out, outcome.errorText);
    // A leading flag byte tells a missing file from an empty one: "0" means no file, while an
    // existing empty file becomes "1".
    Put(out, outcome.fileAfter ? "1" + *outcome.fileAfter : "0");
    // The entry count goes first so that Deserialise knows how many names follow.
    Put(out, std::to_string(outcome.directoryAfter.size()));
    for (const std::string& name : outcome.directoryAfter) {
        Put(out, name);
    }
    return out;
}

ChildOutcome Deserialise(const std::string& in) {
    ChildOutcome outcome;
    std::size_t pos = 0;
    outcome.skipReason = Take(in, pos);
    outcome.unexpected = Take(in, pos);
    if (const std::string number = Take(in, pos); !number.empty()) {
        outcome.errorNumber = std::stoi(number);
    }
    outcome.errorText = Take(in, pos);
    // Put always writes at least the flag byte, so a report produced by Serialise has a first
    // character here.
    if (const std::string file = Take(in, pos); file[0] == '1') {
        outcome.fileAfter = file.substr(1);
    }
    const int entries = std::stoi(Take(in, pos));
    for (int i = 0; i < entries; ++i) {
        outcome.directoryAfter.push_back(Take(in, pos));
    }
    return outcome;
}

// A non-empty skip reason stops before step runs. Only InOutError counts as an expected failure,
// and other std::exception types become unexpected. Anything that is not a std::exception escapes,
// which ends the child abnormally, and the parent then reports that.
ChildOutcome RunHere(const std::function<std::string()>& prepare, const std::function<void()>& step) {
    ChildOutcome outcome;
    try {
        outcome.skipReason = prepare();
        if (!outcome.skipReason.empty()) {
            return outcome;
        }
    } catch (const std::exception& error) {
        outcome.unexpected = std::string("preparing the fault failed: ") + error.what();
        return outcome;
    }
    try {
        step();
    } catch (const InOutError& error) {
        outcome.errorNumber = error.number();
        outcome.errorText = error.what();
    } catch (const std::exception& error) {
        outcome.unexpected = std::string("unexpected exception: ") + error.what();
    }
    // The file and the directory are read even after step threw, so a failed step still reports
    // what it left on disk.
    outcome.fileAfter = ReadBytes();
    try {
        outcome.directoryAfter = DirectoryEntries();
    } catch (const std::filesystem::filesystem_error& error) {
        // A folder the child may write but not list: the parent looks at it instead.
        outcome.directoryAfter = {std::string("(cannot list: ") + error.code().message() + ")"};
    }
    return outcome;
}

std::string Here() { return std::filesystem::current_path().string(); }

}  // namespace

ChildOutcome RunInChild(const std::function<std::string()>& prepare, const std::function<void()>& step) {
    return FinishChild(StartInChild(prepare, step));
}

RunningChild StartInChild(const std::function<std::string()>& prepare, const std::function<void()>& step) {
    return StartReportingChild([&] { return Serialise(RunHere(prepare, step)); });
}

ChildOutcome FinishChild(RunningChild child) {
    const std::optional<std::string> report = FinishReportingChild(child);
    if (!report) {
        ChildOutcome died;
        died.unexpected = "the child process did not finish normally";
        return died;
    }
    return Deserialise(*report);
}

RunningChild StartReportingChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    // The pipe exists before the fork, so both processes share it. Each side closes the end it
    // does not use, which lets the parent's read see end of file once the child exits.
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (child == 0) {
        ::close(fds[0]);
        // In the child, _exit skips the atexit handlers and stdio buffers inherited from the
        // parent. Exit status 3 marks a failed write, which the parent treats as an abnormal end.
        const std::string report = body();
        std::size_t sent = 0;
        while (sent < report.size()) {
            const ssize_t n = ::write(fds[1], report.data() + sent, report.size() - sent);
            if (n <= 0) {
                ::_exit(3);
            }
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    return {child, fds[0]};
}

std::optional<std::string> FinishReportingChild(RunningChild child) {
    std::string report;
    char buffer[4096];
    for (;;) {
        // Reads until end of file, retrying on EINTR. Any other read error ends the loop like end
        // of file, and the exit status then decides.
        const ssize_t n = ::read(child.reportFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(child.reportFd);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return report;
}

namespace {

std::string EnterPrivateMountNamespace() {
    // unshare normally needs privileges, so its failure is handed back as a reason to skip rather
    // than thrown.
    if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("this machine does not allow a private mount namespace: unshare: ") + std::strerror(errno);
    }
    // Keep every mount of this namespace away from the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    return {};
}

}  // namespace

std::string MountPrivateTmpfsHere(std::size_t sizeInBytes) {
    if (std::string reason = EnterPrivateMountNamespace(); !reason.empty()) {
        return reason;
    }
    const std::string here = Here();
    const std::string options = "size=" + std::to_string(sizeInBytes);
    if (::mount("tmpfs", here.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        return std::string("this machine does not allow mounting a tmpfs: ") + std::strerror(errno);
    }
    // The working directory still names the directory under the new mount; step onto it.
    std::filesystem::current_path(here);
    return {};
}

std::string BindFileOver(const std::string& source, const std::string& target) {
    if (std::string reason = EnterPrivateMountNamespace(); !reason.empty()) {
        return reason;
    }
    if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        return std::string("this machine does not allow a bind mount: ") + std::strerror(errno);
    }
    return {};
}

void FillDisk() {
    // Writes 4096-byte blocks into the working directory until ENOSPC; a short final write just
    // leaves the next call to report ENOSPC.
    const int fd = ::open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "open filler");
    }
    const std::string block(4096, 'x');
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            if (error != ENOSPC) {
                throw std::system_error(error, std::generic_category(), "filling the disk");
            }
            return;
        }
    }
}

// Must follow MountPrivateTmpfsHere in the same child: it remounts whatever is mounted at the
// working directory and enters no namespace of its own.
std::string RemountHereReadOnly() {
    const std::string here = Here();
    if (::mount(nullptr, here.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        return std::string("cannot remount the tmpfs read-only: ") + std::strerror(errno);
    }
    std::filesystem::current_path(here);
    return {};
}

}  // namespace duzuverezur::testing
