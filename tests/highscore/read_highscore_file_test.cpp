/*
 * Checks how ReadHighscoreFile fills the five-place table from raw bytes the test writes. Each
 * record is 260 bytes: a length-prefixed name of up to 255 bytes, then the points as a
 * little-endian signed 32-bit integer at offset 256. The fixture first fills every place with
 * "altN" and -N, so places the file does not reach show up unchanged. Short files keep the tail,
 * longer files are cut after five records, and an empty file or a partial record raises InOutError
 * 100.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/highscore_fixture.h"

namespace duzuverezur::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// A table that is not all zero, so places the file does not reach show that they kept it.
class ReadHighscoreFile : public InFreshDirectory {
protected:
    // Place 0 gets "alt1" and -1, and place 4 gets "alt5" and -5; none of these values is written
    // by any record below.
    void SetUp() override {
        for (int place = 0; place < HighscorePlaces; ++place) {
            SetNameBytes(highscores_.table()[place], "alt" + std::to_string(place + 1));
            highscores_.table()[place].Points = -(place + 1);
        }
    }
};

TEST_F(ReadHighscoreFile, FillsAllFivePlacesFromAFullFile) {
    WriteBytes(Record("J\xFCrgen", 900) + Record("", 800) + Record("Zo\xEB", 700) + Record("Bo", -3) +
               Record("Eva", std::numeric_limits<std::int32_t>::min()));
    highscores_.ReadHighscoreFile();
    EXPECT_THAT(Places(highscores_.table()),
                ElementsAre(Pair("Jürgen", 900), Pair("", 800), Pair("Zoë", 700), Pair("Bo", -3),
                            Pair("Eva", std::numeric_limits<std::int32_t>::min())));
}

TEST_F(ReadHighscoreFile, ReadsPointsAsLittleEndianSignedIntegers) {
    std::string record = Record("x", 0);
    // Bytes 256 to 259 of a record hold the points. Here 01 02 03 84 read little-endian give
    // 0x84030201, whose top bit makes the value negative.
    record.replace(256, 4, std::string("\x01\x02\x03\x84", 4));
    WriteBytes(record);
    highscores_.ReadHighscoreFile();
    EXPECT_EQ(highscores_.table()[0].Points, static_cast<std::int32_t>(0x84030201u));
}

TEST_F(ReadHighscoreFile, TakesALengthByteOf255AsANameOf255Characters) {
    const std::string name(255, 'n');
    WriteBytes(Record(name, 1));
    highscores_.ReadHighscoreFile();
    EXPECT_EQ(NameBytes(highscores_.table()[0]), name);
}

// Three records, 780 bytes, end exactly at a record boundary, which is not an error; places 4 and
// 5 keep alt4/-4 and alt5/-5.
TEST_F(ReadHighscoreFile, LeavesThePlacesBehindAShortFileAsTheyWere) {
    WriteBytes(Record("Anna", 30) + Record("Bert", 20) + Record("Cleo", 10));
    highscores_.ReadHighscoreFile();
    EXPECT_THAT(Places(highscores_.table()),
                ElementsAre(Pair("Anna", 30), Pair("Bert", 20), Pair("Cleo", 10), Pair("alt4", -4), Pair("alt5", -5)));
}

TEST_F(ReadHighscoreFile, ReadsFiveRecordsOfALongerFileAndIgnoresTheRest) {
    std::string bytes;
    for (int i = 1; i <= 7; ++i) {
        bytes += Record("r" + std::to_string(i), 100 - i);
    }
    WriteBytes(bytes);
    highscores_.ReadHighscoreFile();
    EXPECT_THAT(Places(highscores_.table()),
                ElementsAre(Pair("r1", 99), Pair("r2", 98), Pair("r3", 97), Pair("r4", 96), Pair("r5", 95)));
}

// Even an empty file is read record by record, so the very first read fails with 100. The first
// place stays "alt1", and the file stays empty.
TEST_F(ReadHighscoreFile, FailsOnAnEmptyFileBecauseTheFirstRecordIsAlwaysRead) {
    WriteBytes("");
    try {
        highscores_.ReadHighscoreFile();
        FAIL() << "an empty file was read without an error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), 100);
        EXPECT_STREQ(error.what(), "Versuch hinter dem Dateiende zu lesen");
    }
    EXPECT_EQ(NameBytes(highscores_.table()[0]), "alt1");
    EXPECT_EQ(ReadBytes(), "");
}

// 1000 bytes are three full records (780) plus 220 bytes of the fourth, so the fourth read fails.
// The three places already read keep their new values.
TEST_F(ReadHighscoreFile, FailsAtTheFourthReadOfA1000ByteFileWithThreePlacesFilled) {
    const std::string bytes = Record("Anna", 30) + Record("Bert", 20) + Record("Cleo", 10) + Record("Dora", 5);
    WriteBytes(bytes.substr(0, 1000));
    try {
        highscores_.ReadHighscoreFile();
        FAIL() << "a partial record was read without an error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.number(), 100);
    }
    EXPECT_THAT(Places(highscores_.table()),
                ElementsAre(Pair("Anna", 30), Pair("Bert", 20), Pair("Cleo", 10), Pair("alt4", -4), Pair("alt5", -5)));
}

}  // namespace
}  // namespace duzuverezur::testing
