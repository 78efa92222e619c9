// "Highscore.hsf" that is not a regular file: every step refuses it at once instead of blocking
// on it or replacing it. Each step runs in a child under an alarm, so a step that blocks fails
// the test instead of stalling it.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/highscore/child_process.h"
#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/scripted_dialogs.h"

namespace duzuverezur::testing {
namespace {

namespace fs = std::filesystem;

constexpr unsigned StepSeconds = 10;

void MakeFifo() {
    if (::mkfifo(HighscoreFileName, 0644) != 0) {
        throw std::system_error(errno, std::generic_category(), "mkfifo");
    }
}

void MakeSocket() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, HighscoreFileName);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = errno;
    ::close(fd);
    if (bound != 0) {
        throw std::system_error(error, std::generic_category(), "bind");
    }
}

void MakeDirectory() { fs::create_directory(HighscoreFileName); }

// A device that reads as endless zero bytes.
void MakeLinkToADevice() { fs::create_symlink("/dev/zero", HighscoreFileName); }

struct Kind {
    const char* name;
    void (*make)();
    friend void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }
};

struct Step {
    const char* name;
    void (*run)(HighscoreFile&);
    friend void PrintTo(const Step& step, std::ostream* os) { *os << step.name; }
};

const Kind Kinds[] = {
    {"Fifo", MakeFifo}, {"Socket", MakeSocket}, {"Directory", MakeDirectory}, {"LinkToADevice", MakeLinkToADevice}};

const Step Steps[] = {
    {"Read", [](HighscoreFile& file) { file.ReadHighscoreFile(); }},
    {"Write", [](HighscoreFile& file) { file.WriteHighscoreFile(); }},
    {"Enter",
     [](HighscoreFile& file) {
         ScriptedDialogs dialogs;  // unscripted: a dialog would raise something else than the error
         file.EnterHighscore(100, dialogs);
     }},
};

class NotARegularHighscoreFile : public InFreshDirectory,
                                 public ::testing::WithParamInterface<std::tuple<Kind, Step>> {};

TEST_P(NotARegularHighscoreFile, IsRefusedAtOnceWithAccessDeniedAndLeftAsItIs) {
    const auto& [kind, step] = GetParam();
    kind.make();
    const fs::file_type before = fs::symlink_status(HighscoreFileName).type();

    const ChildOutcome outcome = RunInChild(
        [] {
            ::alarm(StepSeconds);  // its default action ends the child: a blocked step fails
            return std::string();
        },
        [this, run = step.run] { run(highscores_); });

    EXPECT_EQ(outcome.unexpected, "");
    EXPECT_EQ(outcome.errorNumber, 5);
    EXPECT_EQ(outcome.errorText, "Dateizugriff verweigert");
    EXPECT_EQ(fs::symlink_status(HighscoreFileName).type(), before) << "it was replaced";
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{HighscoreFileName}) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularHighscoreFile,
                         ::testing::Combine(::testing::ValuesIn(Kinds), ::testing::ValuesIn(Steps)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace duzuverezur::testing
