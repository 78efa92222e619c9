/*
 * Runs ReadHighscoreFile, WriteHighscoreFile and EnterHighscore against real file-system failures,
 * checking the number and German text of each InOutError. Bad file names and a directory fail with
 * 3 or 5, and a missing file fails with 2 without being created. A file made immutable with chattr
 * +i refuses every step with 5, while its bytes and the directory's entries stay as they were.
 */
#include <cstring>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/immutable_flag.h"
#include "tests/highscore/scripted_dialogs.h"

namespace duzuverezur::testing {
namespace {

// One parameter set: the file name to open and the error number and text it must give; name only
// labels the test.
struct FileNameCase {
    const char* name;
    std::string fileName;
    int number;
    const char* text;
    friend void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }
};

class ReadHighscoreFileNamed : public InFreshDirectory, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(ReadHighscoreFileNamed, FailsWithTheNumberAndTextOfItsCause) {
    WriteBytes(DefaultFileBytes());  // a good file of the usual name, which must not be what is read
    HighscoreFile highscores(GetParam().fileName);
    try {
        highscores.ReadHighscoreFile();
        FAIL() << "the file was read";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), GetParam().number);
        EXPECT_STREQ(error.what(), GetParam().text);
    }
}

// A 300-character name and a path through a regular file both give 3, while "." opens a directory
// and gives 5.
INSTANTIATE_TEST_SUITE_P(
    RealFiles, ReadHighscoreFileNamed,
    ::testing::Values(FileNameCase{"TooLong", std::string(300, 'h') + ".hsf", 3, "Ungültiger Dateiname"},
                      FileNameCase{"ThroughAFile", "Highscore.hsf/Highscore.hsf", 3, "Ungültiger Dateiname"},
                      FileNameCase{"ADirectory", ".", 5, "Dateizugriff verweigert"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadHighscoreFileWithoutAFile, RaisesFileNotFoundForTheBareNameInTheWorkingDirectory) {
    TempWorkingDirectory directory;
    HighscoreFile highscores;
    try {
        highscores.ReadHighscoreFile();
        FAIL() << "a missing file was read";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), 2);
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
    }
    EXPECT_TRUE(DirectoryEntries().empty()) << "reading never creates the file";
}

// A file with the immutable attribute: even root may neither open it for writing nor
// replace it, which is how a write-protected file behaves for a player.
class ImmutableHighscoreFile : public InFreshDirectory {
protected:
    void SetUp() override {
        WriteBytes(original_);
        // SetImmutable returns an errno value, 0 on success. File systems without the attribute
        // and runs without root skip the test rather than fail it.
        const int error = SetImmutable(HighscoreFileName, true);
        if (error == ENOTTY || error == EOPNOTSUPP) {
            GTEST_SKIP() << "the temporary directory's file system has no immutable attribute (chattr +i)";
        }
        if (error == EPERM) {
            GTEST_SKIP() << "only root may set the immutable attribute (chattr +i)";
        }
        ASSERT_EQ(error, 0) << "chattr +i: " << std::strerror(error);
        immutable_ = true;
    }
    // The flag is cleared only when SetUp set it, so the test directory's file can be removed
    // afterwards.
    void TearDown() override {
        if (immutable_) {
            EXPECT_EQ(SetImmutable(HighscoreFileName, false), 0);
        }
    }

    // Runs one step that must fail with 5. It then checks that the file's bytes are unchanged and
    // that the directory holds only the table, with no temporary file beside it.
    void ExpectAccessDenied(const std::function<void()>& step) {
        try {
            step();
            FAIL() << "the step went through on a write-protected file";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.number(), 5);
            EXPECT_STREQ(error.what(), "Dateizugriff verweigert");
        }
        EXPECT_EQ(ReadBytes(), original_) << "the write-protected file changed";
        EXPECT_THAT(DirectoryEntries(), ::testing::ElementsAre(HighscoreFileName)) << "a temporary file was left";
    }

    const std::string original_ =
        Record("Anna", 70) + Record("Bert", 60) + Record("Cleo", 50) + Record("Dora", 40) + Record("Emil", 30);
    bool immutable_ = false;
};

TEST_F(ImmutableHighscoreFile, RefusesReadingBecauseReadingOpensForWritingToo) {
    ExpectAccessDenied([this] { highscores_.ReadHighscoreFile(); });
}

TEST_F(ImmutableHighscoreFile, RefusesTheReplacementAndRemovesTheTemporaryFile) {
    ExpectAccessDenied([this] { highscores_.WriteHighscoreFile(); });
}

TEST_F(ImmutableHighscoreFile, EndsTheEntryBeforeAnyDialog) {
    ScriptedDialogs dialogs;
    ExpectAccessDenied([&] { highscores_.EnterHighscore(100, dialogs); });
    // The error comes before the name is asked, so the scripted dialogs saw no call at all.
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace duzuverezur::testing
