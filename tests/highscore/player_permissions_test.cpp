// The highscore file in folders and files whose modes refuse the player something, tried as a
// real unprivileged user in a child process: root ignores file modes.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/child_process.h"
#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/unprivileged_player.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

class AsThePlayer : public InFreshDirectory {
protected:
    void SetUp() override {
        player_ = FindPlayer();
        if (!player_.skipReason.empty()) {
            GTEST_SKIP() << player_.skipReason;
        }
    }
    void TearDown() override { std::filesystem::permissions(directory_.path(), std::filesystem::perms::owner_all); }

    // Sets the folder's mode and runs `step` in it as the player, or as someone else.
    ChildOutcome RunAsPlayer(mode_t folderMode, const std::function<void()>& step,
                             const std::function<std::string()>& become = BecomePlayer) {
        std::filesystem::permissions(directory_.path(), static_cast<std::filesystem::perms>(folderMode));
        ChildOutcome outcome = RunInChild(become, step);
        std::filesystem::permissions(directory_.path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(outcome.unexpected, "");
        return outcome;
    }

    Player player_;
};

#define SKIP_IF_THE_MACHINE_CANNOT(outcome)   \
    if (!(outcome).skipReason.empty()) {      \
        GTEST_SKIP() << (outcome).skipReason; \
    }

struct FolderCase {
    const char* name;
    mode_t folderMode;
    std::optional<std::string> fileBefore;  // the player's own file, 0644; nullopt: none
    bool enterAScore;                       // false: make sure the file exists, as at start-up
    std::string fileAfter;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class HighscoreFileInAFolder : public AsThePlayer, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(HighscoreFileInAFolder, KeepsWhatThePlayerDidWithoutReportingAnError) {
    const FolderCase& c = GetParam();
    if (c.fileBefore) {
        WriteBytes(*c.fileBefore);
        HandToPlayer(HighscoreFileName, player_);
        ASSERT_EQ(::chmod(HighscoreFileName, 0644), 0);
    }
    const ChildOutcome outcome = RunAsPlayer(c.folderMode, [this, &c] {
        if (c.enterAScore) {
            ZoraEnters(highscores_);
        } else {
            highscores_.EnsureHighscoreFile();
        }
    });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
    EXPECT_EQ(ReadBytes(), c.fileAfter);
    EXPECT_THAT(DirectoryEntries(), ::testing::ElementsAre(HighscoreFileName)) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HighscoreFileInAFolder,
    ::testing::Values(
        // No temporary file can be made beside the file, so it is rewritten where it stands.
        FolderCase{"WithoutWritePermissionTheWritableFileIsRewrittenInPlace", 0555, FiveEntries, true,
                   FiveEntriesAfterZora},
        // Write but no read permission: the folder cannot be opened to sync the rename.
        FolderCase{"WithoutReadPermissionTheFirstFileIsCreated", 0333, std::nullopt, false, DefaultFileBytes()},
        FolderCase{"WithoutReadPermissionTheEntryIsStored", 0333, FiveEntries, true, FiveEntriesAfterZora}),
    [](const auto& info) { return std::string(info.param.name); });

// A family's shared folder, or /tmp: the sticky bit lets no one but its owner replace the
// file, though everyone may write it.
TEST_F(AsThePlayer, InASharedStickyFolderAnotherPlayersWritableTableTakesTheEntryAndKeepsItsOwner) {
    const Player second = FindSecondPlayer();
    if (!second.skipReason.empty()) {
        GTEST_SKIP() << second.skipReason;
    }
    WriteBytes(FiveEntries);
    HandToPlayer(HighscoreFileName, player_);
    ASSERT_EQ(::chmod(HighscoreFileName, 0666), 0);

    const ChildOutcome outcome = RunAsPlayer(
        01777, [this] { ZoraEnters(highscores_); }, BecomeSecondPlayer);
    SKIP_IF_THE_MACHINE_CANNOT(outcome);

    EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
    EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);
    struct stat status {};
    ASSERT_EQ(::stat(HighscoreFileName, &status), 0);
    EXPECT_EQ(status.st_uid, player_.uid) << "the table changed hands";
    EXPECT_EQ(status.st_mode & 07777, 0666u);
    EXPECT_THAT(DirectoryEntries(), ::testing::ElementsAre(HighscoreFileName)) << "a temporary file was left";
}

TEST_F(AsThePlayer, ARunAsRootLeavesThePlayersFileWithItsOwnerGroupAndModeSoThePlayerStillReadsIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only a run as root can rewrite a file that belongs to another user";
    }
    WriteBytes(FiveEntries);
    HandToPlayer(HighscoreFileName, player_);
    ASSERT_EQ(::chmod(HighscoreFileName, 0640), 0);

    ZoraEnters(highscores_);

    struct stat status {};
    ASSERT_EQ(::stat(HighscoreFileName, &status), 0);
    EXPECT_EQ(status.st_uid, player_.uid);
    EXPECT_EQ(status.st_gid, player_.gid);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);

    const ChildOutcome outcome = RunAsPlayer(0755, [this] { highscores_.ReadHighscoreFile(); });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
}

}  // namespace
}  // namespace duzuverezur::testing
