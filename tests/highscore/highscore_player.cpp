// Helper of the tests that run a game's highscore steps as a process of its own, so that they
// can run several at once and under strace's fault injection. In its working directory:
//   highscore_player read                 reads the table, as the highscore dialog does
//   highscore_player enter NAME POINTS    enters the score; at the name question it writes "?"
//                                         to its standard output and waits until its standard
//                                         input ends, then gives NAME and confirms it
// It exits 0 when the step succeeds. An input/output error prints its number to standard
// output after a blank and exits 1; anything else exits 2.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "highscore/highscore_file.h"

namespace {

using namespace duzuverezur;

class WaitingDialogs final : public HighscoreDialogs {
public:
    explicit WaitingDialogs(std::string name) : name_(std::move(name)) {}
    std::string AskForText(const std::string&, const std::string&, const std::string&) override {
        std::fputs("?", stdout);
        std::fflush(stdout);
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
        return name_;
    }
    DialogAnswer AskQuestion(MessageType, const std::string&) override { return DialogAnswer::Yes; }

private:
    std::string name_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string step = argc > 1 ? argv[1] : "";
    HighscoreFile highscores;
    try {
        if (step == "read" && argc == 2) {
            highscores.ReadHighscoreFile();
        } else if (step == "enter" && argc == 4) {
            WaitingDialogs dialogs(argv[2]);
            highscores.EnterHighscore(static_cast<std::int32_t>(std::atoi(argv[3])), dialogs);
        } else {
            std::fputs("usage: highscore_player read | enter NAME POINTS\n", stderr);
            return 2;
        }
    } catch (const InOutError& error) {
        std::printf(" %d", error.number());
        std::fprintf(stderr, "highscore_player: %s\n", error.what());
        return 1;
    }
    return 0;
}
