/*
 * Checks that EnsureHighscoreFile writes the five default records when no file exists and leaves
 * any existing file as it is. The check covers the bytes and also the inode, which shows the file
 * was not replaced. Each test runs in the fresh directory that InFreshDirectory gives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/highscore/highscore_fixture.h"

namespace duzuverezur::testing {
namespace {

using EnsureHighscoreFile = InFreshDirectory;

TEST_F(EnsureHighscoreFile, CreatesAMissingFileWithFiveDefaultRecordsOf260Bytes) {
    highscores_.EnsureHighscoreFile();
    const auto bytes = ReadBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 1300u);
    EXPECT_EQ(*bytes, DefaultFileBytes());
    EXPECT_THAT(DirectoryEntries(), ::testing::ElementsAre(HighscoreFileName)) << "no temporary file is left";
}

TEST_F(EnsureHighscoreFile, SetsTheTableToTheDefaultsItWrote) {
    highscores_.EnsureHighscoreFile();
    for (const THighscoreEntry& entry : highscores_.table()) {
        EXPECT_EQ(NameBytes(entry), "leer");
        EXPECT_EQ(entry.Points, 0);
    }
}

struct ExistingFile {
    const char* name;
    std::string bytes;
    friend void PrintTo(const ExistingFile& c, std::ostream* os) { *os << c.name; }
};

class EnsureHighscoreFileWithAnExistingFile : public InFreshDirectory,
                                              public ::testing::WithParamInterface<ExistingFile> {};

TEST_P(EnsureHighscoreFileWithAnExistingFile, LeavesItAsItIsWhateverItHolds) {
    WriteBytes(GetParam().bytes);
    // Equal bytes alone would not show whether the file was rewritten through a new copy; an
    // unchanged inode does.
    const ino_t before = InodeOf();
    highscores_.EnsureHighscoreFile();
    EXPECT_EQ(ReadBytes(), GetParam().bytes);
    EXPECT_EQ(InodeOf(), before);
}

// Valid keeps the last four default records behind a non-default first one, 260 + 4 × 260 = 1300
// bytes, so a rewrite to the defaults would show. Empty and Damaged show that even unreadable
// contents are kept.
INSTANTIATE_TEST_SUITE_P(Contents, EnsureHighscoreFileWithAnExistingFile,
                         ::testing::Values(ExistingFile{"Empty", ""}, ExistingFile{"Damaged", "not a table"},
                                           ExistingFile{"Valid", Record("Anna", 42) + DefaultFileBytes().substr(260)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duzuverezur::testing
