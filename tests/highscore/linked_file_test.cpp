// A highscore file that the player has linked elsewhere: the link stays what it is, and the table
// goes to the file it leads to.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class LinkedHighscoreFile : public InFreshDirectory {
protected:
    void SetUp() override { fs::create_directory("store"); }

    std::vector<std::string> StoreEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("store")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct LinkCase {
    const char* name;
    // The links to make, each (link, where it points), the first one named "Highscore.hsf".
    std::vector<std::pair<std::string, std::string>> links;
    std::vector<std::string> storeAfter;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class SymlinkedHighscoreFile : public LinkedHighscoreFile, public ::testing::WithParamInterface<LinkCase> {
protected:
    void MakeLinks() {
        for (const auto& [link, target] : GetParam().links) {
            fs::create_symlink(target == "<absolute>" ? directory_.path() / "store/table.hsf" : fs::path(target), link);
        }
    }
    void ExpectTheLinksUnchanged() {
        for (const auto& [link, target] : GetParam().links) {
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link << " is no longer a link";
            if (target != "<absolute>") {
                EXPECT_EQ(fs::read_symlink(link), target);
            }
        }
        EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName, "store"));
        EXPECT_EQ(StoreEntries(), GetParam().storeAfter) << "a temporary file was left";
    }
};

TEST_P(SymlinkedHighscoreFile, TakesTheEntryInItsTargetAndStaysALink) {
    WriteBytes(FiveEntries, "store/table.hsf");
    MakeLinks();
    ZoraEnters(highscores_);
    ExpectTheLinksUnchanged();
    EXPECT_EQ(ReadBytes("store/table.hsf"), FiveEntriesAfterZora);
}

TEST_P(SymlinkedHighscoreFile, ThatDanglesGetsItsTargetCreatedAtStartUp) {
    MakeLinks();
    highscores_.EnsureHighscoreFile();
    ExpectTheLinksUnchanged();
    EXPECT_EQ(ReadBytes("store/table.hsf"), DefaultFileBytes());
}

INSTANTIATE_TEST_SUITE_P(
    Links, SymlinkedHighscoreFile,
    ::testing::Values(LinkCase{"RelativeIntoAFolder", {{"Highscore.hsf", "store/table.hsf"}}, {"table.hsf"}},
                      LinkCase{"Absolute", {{"Highscore.hsf", "<absolute>"}}, {"table.hsf"}},
                      // The second link lies in the folder, so its relative target counts from there.
                      LinkCase{"ThroughASecondLink",
                               {{"Highscore.hsf", "store/second"}, {"store/second", "table.hsf"}},
                               {"second", "table.hsf"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A hard link is one file under two names: it is rewritten in place, so both names keep
// showing the same table.
TEST_F(LinkedHighscoreFile, HardLinkedIsRewrittenInPlaceSoBothNamesShowTheEntry) {
    WriteBytes(FiveEntries);
    fs::create_hard_link(HighscoreFileName, "store/other.hsf");
    const ino_t before = InodeOf();
    ZoraEnters(highscores_);
    EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);
    EXPECT_EQ(ReadBytes("store/other.hsf"), FiveEntriesAfterZora);
    EXPECT_EQ(InodeOf(), before);
    EXPECT_EQ(fs::hard_link_count(HighscoreFileName), 2u);
    EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName, "store"));
}

}  // namespace
}  // namespace duzuverezur::testing
