// Two games in the same folder, each its own process, entering scores at the same time; and a
// game that finds the file locked by another for good.

#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/child_process.h"
#include "tests/highscore/highscore_fixture.h"

namespace duzuverezur::testing {
namespace {

constexpr int PatienceMilliseconds = 10'000;  // for a process that should be long there

enum class Awaited { Byte, End, Nothing };

// Waits for one byte or the end of the pipe, for at most the patience.
Awaited AwaitByte(int fd) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, PatienceMilliseconds) != 1) {
        return Awaited::Nothing;
    }
    char byte = 0;
    const ssize_t got = ::read(fd, &byte, 1);
    return got == 1 ? Awaited::Byte : got == 0 ? Awaited::End : Awaited::Nothing;
}

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        if (::pipe(fds) != 0) {
            throw std::runtime_error("pipe");
        }
        read = fds[0];
        write = fds[1];
    }
};

// Gives the name and confirms it; before the name runs `atTheName`.
class AnsweringDialogs final : public HighscoreDialogs {
public:
    AnsweringDialogs(std::string name, std::function<void()> atTheName)
        : name_(std::move(name)), atTheName_(std::move(atTheName)) {}
    std::string AskForText(const std::string&, const std::string&, const std::string&) override {
        atTheName_();
        return name_;
    }
    DialogAnswer AskQuestion(MessageType, const std::string&) override { return DialogAnswer::Yes; }

private:
    std::string name_;
    std::function<void()> atTheName_;
};

TEST(TwoGamesAtOnce, BothEntriesLandInTheirPlacesWhenBothNamesAreAskedBeforeEitherIsWritten) {
    TempWorkingDirectory directory;
    WriteBytes(DefaultFileBytes());
    Pipe atTheName;
    Pipe go;
    // Each game has read the table when it asks for the name; it waits there until both have.
    auto game = [&](std::string name, std::int32_t points) {
        return StartInChild([] { return std::string(); },
                            [&, name, points] {
                                ::close(go.write);
                                HighscoreFile highscores;
                                AnsweringDialogs dialogs(name, [&] {
                                    if (::write(atTheName.write, "n", 1) != 1 || AwaitByte(go.read) != Awaited::End) {
                                        throw std::runtime_error("the other game never came to its name");
                                    }
                                });
                                highscores.EnterHighscore(points, dialogs);
                            });
    };
    const RunningChild anna = game("Anna", 300);
    const RunningChild bert = game("Bert", 200);
    const bool bothAsked = AwaitByte(atTheName.read) == Awaited::Byte && AwaitByte(atTheName.read) == Awaited::Byte;
    ::close(go.write);  // both go on at once
    const ChildOutcome annasGame = FinishChild(anna);
    const ChildOutcome bertsGame = FinishChild(bert);

    ASSERT_TRUE(bothAsked);
    for (const ChildOutcome& outcome : {annasGame, bertsGame}) {
        EXPECT_EQ(outcome.unexpected, "");
        EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
    }
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    EXPECT_THAT(Places(reread.table()), ::testing::ElementsAre(::testing::Pair("Anna", 300),
                                                               ::testing::Pair("Bert", 200), ::testing::Pair("leer", 0),
                                                               ::testing::Pair("leer", 0), ::testing::Pair("leer", 0)));
}

// Another process that holds an exclusive lock on "Highscore.hsf" until it is released.
class LockHolder {
public:
    LockHolder() {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(release_.write);
            const int fd = ::open(HighscoreFileName, O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(locked_.write, "l", 1) != 1) {
                ::_exit(1);
            }
            AwaitByte(release_.read);
            ::_exit(0);
        }
        ::close(release_.read);
        ::close(locked_.write);
        if (pid_ < 0 || AwaitByte(locked_.read) != Awaited::Byte) {
            throw std::runtime_error("the lock holder did not take the lock");
        }
    }
    ~LockHolder() {
        ::close(release_.write);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    Pipe release_;
    Pipe locked_;
    pid_t pid_ = -1;
};

struct LockedCase {
    const char* name;
    bool lockedWhileTheNameIsAsked;  // false: locked before the game begins its entry
    friend void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }
};

class HighscoreFileLockedByAnotherGame : public InFreshDirectory, public ::testing::WithParamInterface<LockedCase> {};

// The holder writes nothing: after about two seconds in which nothing moved, the game gives up.
TEST_P(HighscoreFileLockedByAnotherGame, FailsOnceNothingMovesForAboutTwoSecondsAndLeavesTheFileAsItWas) {
    WriteBytes(DefaultFileBytes());
    std::optional<LockHolder> holder;
    if (!GetParam().lockedWhileTheNameIsAsked) {
        holder.emplace();
    }
    AnsweringDialogs dialogs("Anna", [&] {
        if (GetParam().lockedWhileTheNameIsAsked) {
            holder.emplace();
        }
    });
    const auto start = std::chrono::steady_clock::now();
    try {
        highscores_.EnterHighscore(100, dialogs);
        ADD_FAILURE() << "the entry went through a locked file";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), 32);
        EXPECT_STREQ(error.what(), "E/A-Fehler 32");
    }
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited.count(), 1.5) << "it gave up without waiting for the other game";
    EXPECT_LE(waited.count(), 30.0) << "it waited as if the holder were making progress";
    EXPECT_EQ(ReadBytes(), DefaultFileBytes());
    EXPECT_THAT(DirectoryEntries(), ::testing::ElementsAre(HighscoreFileName));
}

INSTANTIATE_TEST_SUITE_P(Moments, HighscoreFileLockedByAnotherGame,
                         ::testing::Values(LockedCase{"BeforeTheEntry", false},
                                           LockedCase{"WhileTheNameIsAsked", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duzuverezur::testing
