// A game whose disk takes seconds for every sync, as a slow USB stick or a stalled network share
// does (strace delays its fsync), writes while another game confirms its entry: the other waits
// for as long as the first is getting on, whichever way the table is written.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/player_process.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

using ::testing::Pair;

constexpr auto StartPatience = std::chrono::seconds(20);

// What shows that a game has begun to write: its temporary file beside the table, or the table
// itself changed.
struct Snapshot {
    std::vector<std::string> names = DirectoryEntries();
    struct stat table = StatusOfTable();

    static struct stat StatusOfTable() {
        struct stat status {};
        ::stat(HighscoreFileName, &status);
        return status;
    }
    bool operator!=(const Snapshot& other) const {
        return names != other.names || table.st_size != other.table.st_size ||
               table.st_mtim.tv_nsec != other.table.st_mtim.tv_nsec || table.st_mtim.tv_sec != other.table.st_mtim.tv_sec;
    }
};

struct SlowCase {
    const char* name;
    bool hardLinked;  // a second name keeps the table from being replaced: it is rewritten in place
    friend void PrintTo(const SlowCase& c, std::ostream* os) { *os << c.name; }
};

class ASlowWriter : public InFreshDirectory, public ::testing::WithParamInterface<SlowCase> {
protected:
    void SetUp() override {
        if (const std::string reason = WhyFaultsCannotBeInjected(); !reason.empty()) {
            GTEST_SKIP() << reason;
        }
    }
};

TEST_P(ASlowWriter, KeepsAnotherGameWaitingUntilItHasWrittenAndBothEntriesLand) {
    WriteBytes(FiveEntries);
    if (GetParam().hardLinked) {
        ASSERT_EQ(::link(HighscoreFileName, "second-name.hsf"), 0);
    }
    PlayerProcess slow({"enter", "Zora", "100"}, {"fsync:delay_exit=3000000"});
    PlayerProcess waiting({"enter", "Yves", "90"});
    ASSERT_TRUE(slow.AwaitNameQuestion());
    ASSERT_TRUE(waiting.AwaitNameQuestion());

    // The second game confirms once the first has begun to write, and must wait through its syncs.
    const Snapshot before;
    slow.GiveName();
    const auto deadline = std::chrono::steady_clock::now() + StartPatience;
    while (!(Snapshot() != before) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Snapshot() != before) << "the slow game never began to write";
    waiting.GiveName();

    const PlayerOutcome slowOutcome = slow.Finish();
    const PlayerOutcome waitingOutcome = waiting.Finish();
    EXPECT_EQ(slowOutcome.exitCode, 0) << slowOutcome.output;
    EXPECT_EQ(waitingOutcome.exitCode, 0) << "the waiting game gave up:" << waitingOutcome.output;
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    EXPECT_THAT(Places(reread.table()), ::testing::ElementsAre(Pair("Zora", 100), Pair("Yves", 90), Pair("Anna", 70),
                                                               Pair("Bert", 60), Pair("Cleo", 50)));
    EXPECT_EQ(ReadBytes()->size(), 1300u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ASlowWriter,
                         ::testing::Values(SlowCase{"ThroughATemporaryFile", false},
                                           SlowCase{"InPlace", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duzuverezur::testing
