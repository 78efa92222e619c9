/*
 * Drives EnterHighscore through scripted dialogs and checks the file it leaves: which scores
 * enter, on which of the five places, and how names are asked for, confirmed and stored.
 * ScriptedDialogs hands out the queued names and answers in turn. It also records each call with
 * the file's bytes at that moment, so tests can check both the order of the dialogs and that
 * nothing reached the disk before confirmation. Expected files are built from Record, one 260-byte
 * record per place.
 */
#include <array>
#include <limits>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/scripted_dialogs.h"

namespace duzuverezur::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Joins the five name-points pairs into the 1300-byte file they make, place one first.
std::string FileOf(const std::array<std::pair<std::string, std::int32_t>, 5>& places) {
    std::string bytes;
    for (const auto& [name, points] : places) {
        bytes += Record(name, points);
    }
    return bytes;
}

class EnterHighscore : public InFreshDirectory {
protected:
    // Answers the name question once with `name` and Yes.
    void NameIs(std::optional<std::string> name) {
        // Each name is paired with one Yes, so one input-and-question round ends the entry; a
        // nullopt name stands for a cancelled input dialog.
        dialogs_.names.push_back(std::move(name));
        dialogs_.answers.push_back(DialogAnswer::Yes);
    }
    // Places count from 1, so place 3 is bytes 520 to 779. The file must exist, since the optional
    // is dereferenced.
    std::string RecordOnPlace(int place) const { return ReadBytes()->substr(260 * (place - 1), 260); }

    ScriptedDialogs dialogs_;
};

// --- Scores that do not enter ---------------------------------------------------------------

class EnterHighscoreWithoutAPositiveScore : public EnterHighscore,
                                            public ::testing::WithParamInterface<std::int32_t> {};

// A score of zero or less ends the call before any file access, so even a missing file is neither
// created nor reported.
TEST_P(EnterHighscoreWithoutAPositiveScore, ShowsNoDialogAndDoesNotTouchEvenAMissingFile) {
    highscores_.EnterHighscore(GetParam(), dialogs_);
    EXPECT_TRUE(dialogs_.calls.empty());
    EXPECT_TRUE(DirectoryEntries().empty()) << "no file was created";
}

INSTANTIATE_TEST_SUITE_P(Scores, EnterHighscoreWithoutAPositiveScore,
                         ::testing::Values(0, -1, std::numeric_limits<std::int32_t>::min()));

// 9 is below place five's 10, so no dialog appears and the file is not rewritten; the unchanged
// inode shows it was not replaced either.
TEST_F(EnterHighscore, OfAScoreBelowAllFivePlacesShowsNoDialogAndDoesNotRewriteTheFile) {
    const std::string bytes = FileOf({{{"A", 50}, {"B", 40}, {"C", 30}, {"D", 20}, {"E", 10}}});
    WriteBytes(bytes);
    const ino_t before = InodeOf();
    highscores_.EnterHighscore(9, dialogs_);
    EXPECT_TRUE(dialogs_.calls.empty());
    EXPECT_EQ(ReadBytes(), bytes);
    EXPECT_EQ(InodeOf(), before);
}

struct UnreadableFile {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    // The InOutError number the read is expected to raise.
    int number;
    friend void PrintTo(const UnreadableFile& c, std::ostream* os) { *os << c.name; }
};

class EnterHighscoreOnAnUnreadableFile : public EnterHighscore, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(EnterHighscoreOnAnUnreadableFile, RaisesTheReadErrorBeforeAnyDialogAndLeavesTheFileAsItWas) {
    if (GetParam().bytes) {
        WriteBytes(*GetParam().bytes);
    }
    try {
        highscores_.EnterHighscore(500, dialogs_);
        FAIL() << "the score entered an unreadable file";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), GetParam().number);
    }
    // The error comes before the name dialog, so nothing was asked, and the file, or its absence,
    // is as it was.
    EXPECT_TRUE(dialogs_.calls.empty());
    EXPECT_EQ(ReadBytes(), GetParam().bytes);
}

// A missing file raises 2, and an empty or short one raises 100. The 1000 bytes are three whole
// records and 220 bytes of a fourth.
INSTANTIATE_TEST_SUITE_P(
    Files, EnterHighscoreOnAnUnreadableFile,
    ::testing::Values(UnreadableFile{"Missing", std::nullopt, 2}, UnreadableFile{"Empty", std::string(), 100},
                      UnreadableFile{"ThreeRecordsAndAPart", DefaultFileBytes().substr(0, 1000), 100}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Finding the place ----------------------------------------------------------------------

struct PlaceCase {
    const char* name;
    std::array<std::int32_t, 5> points;
    std::int32_t score;
    std::array<std::int32_t, 5> pointsAfter;
    std::array<const char*, 5> namesAfter;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class EnterHighscorePlace : public EnterHighscore, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(EnterHighscorePlace, PutsTheScoreAboveEqualAndLowerOnesAndMovesThoseDown) {
    const PlaceCase& c = GetParam();
    WriteBytes(
        FileOf({{{"A", c.points[0]}, {"B", c.points[1]}, {"C", c.points[2]}, {"D", c.points[3]}, {"E", c.points[4]}}}));
    NameIs("Neu");
    highscores_.EnterHighscore(c.score, dialogs_);

    // A fresh HighscoreFile reads the table as stored, not as highscores_ holds it in memory.
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(NameText(reread.table()[place]), c.namesAfter[place]) << "place " << place + 1;
        EXPECT_EQ(reread.table()[place].Points, c.pointsAfter[place]) << "place " << place + 1;
    }
    EXPECT_EQ(ReadBytes()->size(), 1300u);
}

// A score goes above every entry it equals or beats and below the ones that beat it. In
// BetweenPlacesTwoAndThree, 75 takes place three from C's 70, C and D move down one place, and E's
// 50 falls out. Negative points from an edited file rank like any others.
INSTANTIATE_TEST_SUITE_P(
    Places, EnterHighscorePlace,
    ::testing::Values(
        PlaceCase{"FirstPositiveScoreOnTheDefaults", {0, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 0}, {"Neu", "A", "B", "C", "D"}},
        PlaceCase{"EqualToPlaceOne", {90, 80, 70, 60, 50}, 90, {90, 90, 80, 70, 60}, {"Neu", "A", "B", "C", "D"}},
        PlaceCase{
            "BetweenPlacesTwoAndThree", {90, 80, 70, 60, 50}, 75, {90, 80, 75, 70, 60}, {"A", "B", "Neu", "C", "D"}},
        PlaceCase{"EqualToPlaceFiveAndBelowPlaceFour",
                  {90, 80, 70, 60, 50},
                  50,
                  {90, 80, 70, 60, 50},
                  {"A", "B", "C", "D", "Neu"}},
        PlaceCase{"AboveNegativePointsOfAnEditedFile",
                  {-1, -2, -3, -4, -5},
                  1,
                  {1, -1, -2, -3, -4},
                  {"Neu", "A", "B", "C", "D"}},
        PlaceCase{"BetweenNegativePoints", {10, -2, -3, -4, -5}, 1, {10, 1, -2, -3, -4}, {"A", "Neu", "B", "C", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moving a record copies only its name and points, so a shorter name keeps the tail of the longer
// one it overwrites. Ute over Bonifatius leaves "ifatius", and Eva over Maximilian leaves
// "imilian".
TEST_F(EnterHighscore, MovesOnlyNamesAndPointsSoLongerNamesLeaveTheirRemainsBehindShorterOnes) {
    WriteBytes(Record("Kunigunde", 900) + Record("Bonifatius", 800) + Record("Eva", 700) + Record("Maximilian", 600) +
               Record("leer", 0));
    NameIs("Ute");
    highscores_.EnterHighscore(850, dialogs_);

    EXPECT_EQ(RecordOnPlace(1), Record("Kunigunde", 900));
    EXPECT_EQ(RecordOnPlace(2), Record("Ute", 850, "ifatius"));
    EXPECT_EQ(RecordOnPlace(3), Record("Bonifatius", 800));
    EXPECT_EQ(RecordOnPlace(4), Record("Eva", 700, "imilian"));
    EXPECT_EQ(RecordOnPlace(5), Record("Maximilian", 600));
}

// Three whole records are read without error and written back as five; the two missing places come
// out with an empty name and 0 points.
TEST_F(EnterHighscore, WritesFiveRecordsAgainAfterAFileOfThree) {
    WriteBytes(Record("Anna", 30) + Record("Bert", 20) + Record("Cleo", 10));
    NameIs("Dora");
    highscores_.EnterHighscore(25, dialogs_);
    EXPECT_EQ(*ReadBytes(),
              Record("Anna", 30) + Record("Dora", 25) + Record("Bert", 20) + Record("Cleo", 10) + Record("", 0));
}

// Records after the fifth are not kept, so the rewritten file is 1300 bytes again.
TEST_F(EnterHighscore, DropsTheRecordsBehindTheFifthOfALongerFile) {
    std::string bytes;
    for (int i = 1; i <= 7; ++i) {
        bytes += Record("r" + std::to_string(i), 100 - i);
    }
    WriteBytes(bytes);
    NameIs("Neu");
    highscores_.EnterHighscore(200, dialogs_);
    EXPECT_EQ(*ReadBytes(),
              Record("Neu", 200) + Record("r1", 99) + Record("r2", 98) + Record("r3", 97) + Record("r4", 96));
}

// Only the table file may remain after the entry; a temporary file of the write must be gone.
TEST_F(EnterHighscore, LeavesNoTemporaryFileBehind) {
    highscores_.EnsureHighscoreFile();
    NameIs("Anna");
    highscores_.EnterHighscore(10, dialogs_);
    EXPECT_THAT(DirectoryEntries(), ElementsAre(HighscoreFileName));
}

// --- The name question ----------------------------------------------------------------------

struct NameCase {
    const char* name;
    std::optional<std::string> typed;  // nullopt: the input dialog is cancelled
    std::string stored;                // Windows-1252
    std::string question;              // UTF-8
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class EnterHighscoreName : public EnterHighscore, public ::testing::WithParamInterface<NameCase> {};

// The typed UTF-8 name is stored in Windows-1252 and cut to 255 characters. The question built
// from it is also cut to 255 characters.
TEST_P(EnterHighscoreName, IsStoredAsWindows1252AfterAQuestionOfAtMost255Characters) {
    highscores_.EnsureHighscoreFile();
    NameIs(GetParam().typed);
    highscores_.EnterHighscore(10, dialogs_);
    EXPECT_THAT(dialogs_.Questions(), ElementsAre(GetParam().question));
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    EXPECT_EQ(NameBytes(reread.table()[0]), GetParam().stored);
}

std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// A character Windows-1252 lacks becomes '?'. The question adds 14 characters to the name: the
// opening quote and the 13 of the closing part. So 241 + 14 = 255 fits exactly, while 242 loses
// the final '?'.
INSTANTIATE_TEST_SUITE_P(
    Names, EnterHighscoreName,
    ::testing::Values(
        NameCase{"WithUmlauts", "Jürgen Müller", "J\xFCrgen M\xFCller", "\"Jürgen Müller\" übernehmen?"},
        NameCase{"CancelledGivesTheEmptyName", std::nullopt, "", "\"\" übernehmen?"},
        NameCase{"UnmappableCharacter", "Łukasz", "?ukasz", "\"?ukasz\" übernehmen?"},
        // 1 + 254 characters fill the question: the name's last one and the closing part go.
        NameCase{"Of255CharactersWhole", Repeated("x", 254) + "Z", Repeated("x", 254) + "Z", "\"" + Repeated("x", 254)},
        NameCase{"LongerThan255CharactersCut", Repeated("y", 300), Repeated("y", 255), "\"" + Repeated("y", 254)},
        // The cut counts characters as the file stores them, one byte each, not UTF-8 bytes.
        NameCase{"Of255UmlautsWhole", Repeated("ä", 260), Repeated("\xE4", 255), "\"" + Repeated("ä", 254)},
        NameCase{"Of241CharactersFitsTheQuestionExactly", Repeated("w", 241), Repeated("w", 241),
                 "\"" + Repeated("w", 241) + "\" übernehmen?"},
        NameCase{"Of242CharactersLosesTheQuestionMark", Repeated("v", 242), Repeated("v", 242),
                 "\"" + Repeated("v", 242) + "\" übernehmen"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each No opens the empty input dialog again, and a cancelled input asks about the empty name.
TEST_F(EnterHighscore, AsksAgainWithAnEmptyInputUntilTheAnswerIsYesAndWritesNothingBefore) {
    highscores_.EnsureHighscoreFile();
    const std::string before = *ReadBytes();
    dialogs_.names = {"Anna", std::nullopt, "Bert", "Cleo", "Dora"};
    dialogs_.answers = {DialogAnswer::No, DialogAnswer::No, DialogAnswer::No, DialogAnswer::No, DialogAnswer::Yes};
    highscores_.EnterHighscore(10, dialogs_);

    // Five rounds of input and question make ten calls; the assertion makes the loop below cover
    // all of them.
    ASSERT_EQ(dialogs_.calls.size(), 10u);
    for (const DialogCall& call : dialogs_.calls) {
        EXPECT_EQ(call.fileAtCall, before) << "the file changed before the name was confirmed";
        if (call.kind == DialogCall::Kind::Input) {
            EXPECT_EQ(call.caption, "Highscoreeintrag");
            EXPECT_EQ(call.prompt, "Bitte Name angeben");
            EXPECT_EQ(call.text, "") << "the input dialog opens empty every time";
        } else {
            EXPECT_EQ(call.type, MessageType::Confirmation);
        }
    }
    EXPECT_THAT(dialogs_.Questions(), ElementsAre("\"Anna\" übernehmen?", "\"\" übernehmen?", "\"Bert\" übernehmen?",
                                                  "\"Cleo\" übernehmen?", "\"Dora\" übernehmen?"));
    HighscoreFile reread;
    reread.ReadHighscoreFile();
    // Only the confirmed Dora enters; the refused names leave nothing in the table.
    EXPECT_THAT(Places(reread.table()),
                ElementsAre(Pair("Dora", 10), Pair("leer", 0), Pair("leer", 0), Pair("leer", 0), Pair("leer", 0)));
}

TEST_F(EnterHighscore, AlternatesInputAndQuestion) {
    highscores_.EnsureHighscoreFile();
    dialogs_.names = {"Anna", "Bert"};
    dialogs_.answers = {DialogAnswer::No, DialogAnswer::Yes};
    highscores_.EnterHighscore(10, dialogs_);
    std::vector<DialogCall::Kind> kinds;
    for (const DialogCall& call : dialogs_.calls) {
        kinds.push_back(call.kind);
    }
    EXPECT_THAT(kinds, ElementsAre(DialogCall::Kind::Input, DialogCall::Kind::Question, DialogCall::Kind::Input,
                                   DialogCall::Kind::Question));
}

// The empty name behaves like any shorter name: the "leer" of the default record stays behind it.
TEST_F(EnterHighscore, StoresTheEmptyNameWhenCancelledAndConfirmed) {
    highscores_.EnsureHighscoreFile();
    NameIs(std::nullopt);
    highscores_.EnterHighscore(10, dialogs_);
    EXPECT_EQ(RecordOnPlace(1), Record("", 10, "leer"));
}

}  // namespace
}  // namespace duzuverezur::testing
