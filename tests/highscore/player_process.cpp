/*
 * Starts the highscore player program as a child, with its stdin and stdout on pipes and
 * optionally under strace to inject syscall faults, and collects what it prints. A caller
 * constructs PlayerProcess and may wait for the name question. Finish then closes the input, reads
 * until the output ends or patience runs out, reaps the child and reports its exit code or signal.
 * The destructor kills and reaps a child that was never finished, and RunPlayer does all of this
 * in one call.
 */
#include "tests/highscore/player_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

namespace duzuverezur::testing {

namespace {

// Long enough for a busy machine; a game that takes longer has hung.
constexpr std::chrono::seconds Patience{45};

// The pointers point into `words`, so it must outlive the result and stay unchanged until execvp.
std::vector<char*> Argv(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// Reads what arrives until `done` says enough or the pipe ends; false when the patience ran out.
template <typename Done>
bool ReadUntil(int fd, std::string& received, Done done) {
    // There is one deadline for the whole wait, so many small arrivals cannot stretch it beyond
    // Patience.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return false;
        }
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return true;  // the end: nothing more will come
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

PlayerProcess::PlayerProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& injections,
                             const std::vector<std::string>& environment, const std::function<void()>& inChild) {
    std::vector<std::string> command;
    // With injections, strace runs the program: -f follows forks, strace's own output goes to
    // /dev/null, and each injection becomes one "-e inject=..." rule.
    if (!injections.empty()) {
        command = {"strace", "-f", "-qq", "-o", "/dev/null"};
        for (const std::string& injection : injections) {
            command.push_back("-e");
            command.push_back("inject=" + injection);
        }
    }
    command.push_back(HIGHSCORE_PLAYER);
    command.insert(command.end(), arguments.begin(), arguments.end());

    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC keeps the parent's pipe ends out of the executed program. The dup2 copies onto
    // stdin and stdout lack the flag, so only those survive.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid_ == 0) {
        if (!injections.empty()) {
            // LeakSanitizer cannot work in a traced process and would fail it at its exit.
            const char* options = std::getenv("ASAN_OPTIONS");
            const std::string withoutLeakCheck = std::string(options ? options : "") + ":detect_leaks=0";
            ::setenv("ASAN_OPTIONS", withoutLeakCheck.c_str(), 1);
        }
        for (const std::string& setting : environment) {
            // Each setting is split at its first '=', so a value may itself contain '='.
            const auto equals = setting.find('=');
            ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
        }
        // Runs after the environment is set and before stdin and stdout are redirected.
        if (inChild) {
            inChild();
        }
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        std::vector<char*> argv = Argv(command);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
}

PlayerProcess::~PlayerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
}

// True only when a '?' arrived, because ReadUntil also returns true when the output ends without
// one.
bool PlayerProcess::AwaitNameQuestion() {
    return ReadUntil(output_, received_, [this] { return received_.find('?') != std::string::npos; }) &&
           received_.find('?') != std::string::npos;
}

// Closing stdin lets the child read end of input. The value -1 marks it closed, so repeated calls
// and the destructor skip it.
void PlayerProcess::GiveName() {
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
}

PlayerOutcome PlayerProcess::Finish() {
    GiveName();
    PlayerOutcome outcome;
    // A predicate that never says enough reads until the output ends, so false here can only mean
    // that patience ran out.
    const bool gaveUp = !ReadUntil(output_, received_, [] { return false; });
    if (gaveUp) {
        ::kill(pid_, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    if (WIFEXITED(status)) {
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status) && !gaveUp) {
        outcome.signal = WTERMSIG(status);
    }
    outcome.output = received_;
    return outcome;
}

PlayerOutcome RunPlayer(const std::vector<std::string>& arguments, const std::vector<std::string>& injections,
                        const std::vector<std::string>& environment, const std::function<void()>& inChild) {
    return PlayerProcess(arguments, injections, environment, inChild).Finish();
}

std::string WhyFaultsCannotBeInjected() {
    // Tries one injection on a trivial command. A nonzero status means strace is missing or cannot
    // trace here, and an empty result means the tests can run.
    if (std::system("strace -qq -o /dev/null -e inject=getppid:error=EPERM true >/dev/null 2>&1") != 0) {
        return "strace cannot trace and inject faults on this machine";
    }
    return {};
}

}  // namespace duzuverezur::testing
