#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace duzuverezur::testing {

// What a highscore_player process ended with.
struct PlayerOutcome {
    int exitCode = -1;   // -1: it did not end by itself within the patience, or was killed
    int signal = 0;      // the signal that ended it, if one did before the patience ran out
    std::string output;  // "?" at the name question, then " <number>" of an input/output error
};

// A highscore_player process in the working directory, under strace when faults are to be
// injected into its system calls (each injection as strace's -e inject takes it, such as
// "flock:error=ENOLCK"). `environment` adds "NAME=value" settings to its own, and `inChild` runs
// in the new process before the player starts (to become another user, say).
class PlayerProcess {
public:
    explicit PlayerProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& injections = {},
                           const std::vector<std::string>& environment = {},
                           const std::function<void()>& inChild = {});
    ~PlayerProcess();
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // Waits until the game asks for the name, which it does after reading the table.
    bool AwaitNameQuestion();
    // Lets it give its name and go on.
    void GiveName();
    PlayerOutcome Finish();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string received_;
};

PlayerOutcome RunPlayer(const std::vector<std::string>& arguments, const std::vector<std::string>& injections = {},
                        const std::vector<std::string>& environment = {}, const std::function<void()>& inChild = {});

// Why strace cannot inject faults here (no strace, or tracing forbidden), or "".
std::string WhyFaultsCannotBeInjected();

}  // namespace duzuverezur::testing
