// The highscore file where the rename of a temporary file over it cannot keep what it should or
// is refused: on a FAT disk through FUSE, which keeps no owners or modes, and as a single file
// bound over the table's name, as containers and sandboxes mount it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/child_process.h"
#include "tests/highscore/fat_disk.h"
#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(InFreshDirectory, OnAFatDiskTheTableIsCreatedAndTakesEntriesThoughTheDiskKeepsNoOwners) {
    FatDisk disk;
    if (!disk.skipReason().empty()) {
        GTEST_SKIP() << disk.skipReason();
    }
    HighscoreFile onFat("fat/Highscore.hsf");
    onFat.EnsureHighscoreFile();
    ZoraEnters(onFat);
    ScriptedDialogs dialogs;
    dialogs.names = {"Anna"};
    dialogs.answers = {DialogAnswer::Yes};
    onFat.EnterHighscore(200, dialogs);

    EXPECT_EQ(ReadBytes("fat/Highscore.hsf"),
              Record("Anna", 200) + Record("Zora", 100) + DefaultFileBytes().substr(0, 3 * 260));
    EXPECT_THAT(NamesIn("fat"), ElementsAre(HighscoreFileName)) << "a temporary file was left";
}

TEST_F(InFreshDirectory, ATableBoundOverTheNameAsASingleFileTakesTheEntry) {
    WriteBytes(FiveEntries);
    WriteBytes(FiveEntries, "kept.hsf");
    const ChildOutcome outcome =
        RunInChild([] { return BindFileOver("kept.hsf", HighscoreFileName); }, [this] { ZoraEnters(highscores_); });
    if (!outcome.skipReason.empty()) {
        GTEST_SKIP() << outcome.skipReason;
    }
    EXPECT_EQ(outcome.unexpected, "");
    EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
    EXPECT_EQ(outcome.fileAfter, FiveEntriesAfterZora) << "as the game saw it through the mount";
    EXPECT_EQ(ReadBytes("kept.hsf"), FiveEntriesAfterZora) << "the file bound in holds the entry";
    EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName, "kept.hsf"));
}

}  // namespace
}  // namespace duzuverezur::testing
