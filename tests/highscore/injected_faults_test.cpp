// Faults of file systems and disks that this machine does not have, injected into a game's own
// system calls by strace; each case says which real machine its errno stands for.

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/games_at_once.h"
#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/player_process.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

using ::testing::ElementsAre;

class InjectedFault : public InFreshDirectory {
protected:
    void SetUp() override {
        if (const std::string reason = WhyFaultsCannotBeInjected(); !reason.empty()) {
            GTEST_SKIP() << reason;
        }
    }
};

struct NoLocksCase {
    const char* name;
    const char* injection;
    friend void PrintTo(const NoLocksCase& c, std::ostream* os) { *os << c.name; }
};

class AFileSystemWithoutLocks : public InjectedFault, public ::testing::WithParamInterface<NoLocksCase> {};

TEST_P(AFileSystemWithoutLocks, ShowsTheTableAndStoresTheEntryByAnAtomicReplacement) {
    WriteBytes(FiveEntries);
    const ino_t before = InodeOf();

    const PlayerOutcome read = RunPlayer({"read"}, {GetParam().injection});
    EXPECT_EQ(read.exitCode, 0) << "error" << read.output;
    const PlayerOutcome entered = RunPlayer({"enter", "Zora", "100"}, {GetParam().injection});
    EXPECT_EQ(entered.exitCode, 0) << "error" << entered.output;

    EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);
    EXPECT_NE(InodeOf(), before) << "the table was rewritten in place, not replaced";
    EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName));
}

INSTANTIATE_TEST_SUITE_P(Answers, AFileSystemWithoutLocks,
                         ::testing::Values(
                             // NFS mounted without its lock service (nolock missing, rpc.statd not running).
                             NoLocksCase{"NoLockServiceOnNfs", "flock:error=ENOLCK"},
                             // File systems that refuse flock outright: some FUSE and network file systems.
                             NoLocksCase{"LocksNotSupported", "flock:error=EOPNOTSUPP"},
                             NoLocksCase{"NoLockCallAtAll", "flock:error=ENOSYS"},
                             NoLocksCase{"LockRefusedForThisFile", "flock:error=EINVAL"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without locks a rewrite holds "Highscore.hsf.lock" instead, naming its game: "<pid> <host>
// <token>". One left by a game that died is taken over; one of a game still running is waited
// for, and given up on as a held lock is.
struct LockFileCase {
    const char* name;
    std::string (*holder)();  // the content of the lock file found
    bool ageItPastAMinute;
    bool entryLands;
    friend void PrintTo(const LockFileCase& c, std::ostream* os) { *os << c.name; }
};

std::string ThisHost() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

pid_t AFinishedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

class ALockFileFound : public InjectedFault, public ::testing::WithParamInterface<LockFileCase> {};

TEST_P(ALockFileFound, IsTakenOverOnlyFromAGameThatIsGone) {
    WriteBytes(FiveEntries);
    const std::string holder = GetParam().holder();
    WriteBytes(holder, "Highscore.hsf.lock");
    if (GetParam().ageItPastAMinute) {
        const timeval old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        ASSERT_EQ(::utimes("Highscore.hsf.lock", old), 0);
    }

    const PlayerOutcome entered = RunPlayer({"enter", "Zora", "100"}, {"flock:error=ENOLCK"});

    if (GetParam().entryLands) {
        EXPECT_EQ(entered.exitCode, 0) << entered.output;
        EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);
        EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName));
    } else {
        EXPECT_EQ(entered.output, "? 32");
        EXPECT_EQ(ReadBytes(), FiveEntries);
        EXPECT_EQ(ReadBytes("Highscore.hsf.lock"), holder) << "the running game's lock was taken from it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ALockFileFound,
    ::testing::Values(
        LockFileCase{"OfAGameThatIsGone",
                     [] { return std::to_string(AFinishedProcess()) + " " + ThisHost() + " 1\n"; }, false, true},
        LockFileCase{"OfAGameStillRunning", [] { return std::to_string(::getpid()) + " " + ThisHost() + " 1\n"; },
                     false, false},
        LockFileCase{"OfAGameOnAnotherMachine", [] { return std::string("4242 elsewhere 1\n"); }, false, false},
        LockFileCase{"OlderThanAnyGameHoldsIt", [] { return std::string("4242 elsewhere 1\n"); }, true, true},
        LockFileCase{"EmptyAndOld", [] { return std::string(); }, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Several games on a file system without locks, all confirming their names at once: each
// confirmed score that belongs in the table is there, and no game reports a failure whose score
// was stored all the same. The race is not certain in any one round, so it runs a few.
constexpr int RoundsWithoutLocks = 3;

class GamesWithoutLocks : public InjectedFault, public ::testing::WithParamInterface<std::tuple<int, NoLocksCase>> {};

TEST_P(GamesWithoutLocks, ConfirmingAtOnceAllKeepTheirScores) {
    const auto& [games, noLocks] = GetParam();
    for (int round = 1; round <= RoundsWithoutLocks; ++round) {
        const GamesAtOnce outcome = RunGamesAtOnce(games, noLocks.injection);
        ASSERT_EQ(outcome.unexpected, "") << "round " << round;
        EXPECT_THAT(outcome.lost, ::testing::IsEmpty())
            << "round " << round << ": confirmed scores missing; " << outcome.errorsShown << " errors shown";
        EXPECT_THAT(outcome.falseErrors, ::testing::IsEmpty()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GamesWithoutLocks,
    ::testing::Combine(::testing::Values(2, 4, 8),
                       ::testing::Values(NoLocksCase{"NoLockServiceOnNfs", "flock:error=ENOLCK"},
                                         NoLocksCase{"LocksNotSupported", "flock:error=EOPNOTSUPP"})),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) + "Games" + std::get<1>(info.param).name;
    });

struct SyncCase {
    const char* name;
    const char* injection;
    std::string outputAfter;  // " <number>" of the error reported, "" for none
    std::string fileAfter;
    friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }
};

class ADiskThatFailsASync : public InjectedFault, public ::testing::WithParamInterface<SyncCase> {};

// A device error in the sync (EIO) of the first fsync, the temporary file's, loses the entry;
// one in the second, the folder's after the rename, does not: the new table is in place.
TEST_P(ADiskThatFailsASync, ReportsAFailureOnlyWhenTheEntryIsLost) {
    WriteBytes(FiveEntries);
    const PlayerOutcome entered = RunPlayer({"enter", "Zora", "100"}, {GetParam().injection});
    EXPECT_EQ(entered.output, "?" + GetParam().outputAfter);
    EXPECT_EQ(entered.exitCode, GetParam().outputAfter.empty() ? 0 : 1);
    EXPECT_EQ(ReadBytes(), GetParam().fileAfter);
    EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ADiskThatFailsASync,
    ::testing::Values(SyncCase{"TheTemporaryFilesSync", "fsync:error=EIO:when=1", " 1117", FiveEntries},
                      SyncCase{"TheFoldersSyncAfterTheRename", "fsync:error=EIO:when=2", "", FiveEntriesAfterZora}),
    [](const auto& info) { return std::string(info.param.name); });

// A slow USB stick or a network share: every fsync takes 300 ms, so each game holds the lock
// for more than half a second, and the last of eight waits for several seconds.
TEST_F(InjectedFault, EightGamesOnASlowMediumAllStoreTheirConfirmedEntries) {
    WriteBytes(DefaultFileBytes());
    const std::vector<std::pair<std::string, int>> players = {{"Anna", 110}, {"Bert", 120}, {"Cleo", 130},
                                                              {"Dora", 140}, {"Emil", 150}, {"Finn", 160},
                                                              {"Gina", 170}, {"Hugo", 180}};
    std::vector<std::unique_ptr<PlayerProcess>> games;
    for (const auto& [name, points] : players) {
        games.push_back(std::make_unique<PlayerProcess>(std::vector<std::string>{"enter", name, std::to_string(points)},
                                                        std::vector<std::string>{"fsync:delay_exit=300000"}));
    }
    for (const auto& game : games) {
        ASSERT_TRUE(game->AwaitNameQuestion());
    }
    for (const auto& game : games) {  // all confirm their names at once
        game->GiveName();
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        const PlayerOutcome outcome = games[i]->Finish();
        EXPECT_EQ(outcome.exitCode, 0) << players[i].first << "'s entry failed:" << outcome.output;
    }
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    EXPECT_THAT(Places(reread.table()), ElementsAre(std::pair<std::string, std::int32_t>("Hugo", 180),
                                                    std::pair<std::string, std::int32_t>("Gina", 170),
                                                    std::pair<std::string, std::int32_t>("Finn", 160),
                                                    std::pair<std::string, std::int32_t>("Emil", 150),
                                                    std::pair<std::string, std::int32_t>("Dora", 140)));
    EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName));
}

}  // namespace
}  // namespace duzuverezur::testing
