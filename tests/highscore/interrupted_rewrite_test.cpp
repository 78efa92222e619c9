// What a game finds in a table whose rewrite in place was cut short: the file as the writer left
// it at each point of its way (its copy of the old content behind the records, the records torn,
// the new table whole), read by the next game.

#include <unistd.h>

#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "highscore/rewrite_journal.h"
#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The journal a writer puts behind the records before it rewrites them: `old` is what the file
// held, `next` the table it is about to write.
std::string JournalOf(const std::string& old, const std::string& next, pid_t writer = 4'000'000) {
    RewriteJournal journal;
    journal.writer = {writer, "elsewhere"};
    journal.oldContent = Bytes(old);
    journal.newTableChecksum = TableChecksum(Bytes(next));
    const std::vector<std::uint8_t> bytes = EncodeJournal(journal);
    return {bytes.begin(), bytes.end()};
}

struct CutCase {
    const char* name;
    // The records as the cut left them, given the old file and the new table.
    std::string (*records)(const std::string& old, const std::string& next);
    bool newTableWins;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class ARewriteCutShort : public InFreshDirectory, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ARewriteCutShort, IsReadAsTheOldTableOrTheNewOneWholeAndRepaired) {
    const std::string records = GetParam().records(FiveEntries, FiveEntriesAfterZora);
    WriteBytes(records + JournalOf(FiveEntries, FiveEntriesAfterZora));

    highscores_.ReadHighscoreFile();

    const std::string& expected = GetParam().newTableWins ? FiveEntriesAfterZora : FiveEntries;
    HighscoreFile fromExpected("expected.hsf");
    WriteBytes(expected, "expected.hsf");
    fromExpected.ReadHighscoreFile();
    EXPECT_EQ(Places(highscores_.table()), Places(fromExpected.table()));
    EXPECT_EQ(ReadBytes(), expected) << "the file is not repaired to the table's 1300 bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Points, ARewriteCutShort,
    ::testing::Values(
        CutCase{"BeforeTheRecordsAreTouched", [](const std::string& old, const std::string&) { return old; }, false},
        CutCase{"AfterOneByteOfTheNewTable",
                [](const std::string& old, const std::string& next) { return next.substr(0, 1) + old.substr(1); },
                false},
        CutCase{"InsideTheSecondRecord",
                [](const std::string& old, const std::string& next) { return next.substr(0, 300) + old.substr(300); },
                false},
        CutCase{"InsideTheLastName",
                [](const std::string& old, const std::string& next) { return next.substr(0, 1043) + old.substr(1043); },
                false},
        CutCase{"WithTheNewTableWhole", [](const std::string&, const std::string& next) { return next; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A writer cut while it wrote its journal has not touched the records: a torn journal counts
// for nothing, and neither do bytes behind the five records that merely look like one.
TEST_F(InFreshDirectory, ATornJournalLeavesTheOldTable) {
    const std::string journal = JournalOf(FiveEntries, FiveEntriesAfterZora);
    for (const std::size_t kept : {std::size_t{1}, journal.size() / 2, journal.size() - 1}) {
        WriteBytes(FiveEntries + journal.substr(0, kept));
        std::string damaged = journal;
        damaged[journal.size() / 2] ^= 0x01;
        for (const std::string& behind : {journal.substr(0, kept), damaged}) {
            WriteBytes(FiveEntries + behind);
            HighscoreFile reader;
            reader.ReadHighscoreFile();
            EXPECT_THAT(Places(reader.table()), ::testing::ElementsAre(::testing::Pair("Anna", 70), ::testing::Pair("Bert", 60),
                                                                     ::testing::Pair("Cleo", 50), ::testing::Pair("Dora", 40),
                                                                     ::testing::Pair("Emil", 30)))
                << "behind the records: " << behind.size() << " bytes";
        }
    }
}

// An old file of three records keeps its three, and the places behind them what they held.
TEST_F(InFreshDirectory, ACutRewriteOfAShortFilePutsBackExactlyWhatItHeld) {
    const std::string threeRecords = FiveEntries.substr(0, 3 * 260);
    std::string records = FiveEntriesAfterZora.substr(0, 400) + threeRecords.substr(400);
    records.resize(HighscoreFileSize);
    WriteBytes(records + JournalOf(threeRecords, FiveEntriesAfterZora));

    highscores_.ReadHighscoreFile();

    EXPECT_THAT(Places(highscores_.table()),
                ::testing::ElementsAre(::testing::Pair("Anna", 70), ::testing::Pair("Bert", 60),
                                       ::testing::Pair("Cleo", 50), ::testing::Pair("", 0), ::testing::Pair("", 0)));
    EXPECT_EQ(ReadBytes(), threeRecords);
}

// The next entry starts from the table the journal keeps, not from the torn records.
TEST_F(InFreshDirectory, AnEntryAfterACutRewriteStartsFromTheWholeOldTable) {
    WriteBytes(FiveEntriesAfterZora.substr(0, 300) + FiveEntries.substr(300) +
               JournalOf(FiveEntries, FiveEntriesAfterZora));
    ASSERT_EQ(::link(HighscoreFileName, "other.hsf"), 0) << "a second name keeps the rewrite in place";

    ZoraEnters(highscores_);

    EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);
    EXPECT_EQ(ReadBytes("other.hsf"), FiveEntriesAfterZora);
}

}  // namespace
}  // namespace duzuverezur::testing
