/*
 * Checks the conversion between UTF-8 text and Windows-1252 bytes in both directions. Characters
 * the code page holds, including its 0x80–0x9F additions such as the euro sign, map to one byte
 * and back. Characters outside the code page and malformed UTF-8 become question marks. All 256
 * byte values survive the trip to UTF-8 and back.
 */
#include <string>

#include <gtest/gtest.h>

#include <ostream>

#include "highscore/windows1252.h"

namespace duzuverezur {
namespace {

// One case: the UTF-8 text and the Windows-1252 bytes it must become; name only labels the test.
struct CharacterCase {
    const char* name;
    std::string utf8;
    std::string windows1252;
    friend void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }
};

class Windows1252Character : public ::testing::TestWithParam<CharacterCase> {};

// Both directions are checked, so a case fails if either the encoding or the decoding differs.
TEST_P(Windows1252Character, IsStoredAsItsByteAndReadBackAsTheSameText) {
    const CharacterCase& c = GetParam();
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252);
    EXPECT_EQ(Windows1252ToUtf8(c.windows1252), c.utf8);
}

// The euro sign, curly quotes, dash and Œ come from the 0x80–0x9F range, where Windows-1252
// differs from Latin-1.
INSTANTIATE_TEST_SUITE_P(GermanNames, Windows1252Character,
                         ::testing::Values(CharacterCase{"SmallUmlauts", "äöü", "\xE4\xF6\xFC"},
                                           CharacterCase{"CapitalUmlauts", "ÄÖÜ", "\xC4\xD6\xDC"},
                                           CharacterCase{"SharpS", "Strauß", "Strau\xDF"},
                                           CharacterCase{"EuroSignFromTheCodePagesOwnRange", "5 €", "5 \x80"},
                                           CharacterCase{"CurlyQuotesAndDash", "„Ö“ – Œ", "\x84\xD6\x93 \x96 \x8C"},
                                           CharacterCase{"PlainAscii", "Anna 99!", "Anna 99!"},
                                           // The five undefined bytes read as the C1 controls of their number.
                                           CharacterCase{"UndefinedBytes", "\u0081\u008D\u008F\u0090\u009D",
                                                         "\x81\x8D\x8F\x90\x9D"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnmappableCase {
    const char* name;
    std::string utf8;
    std::string windows1252;
    friend void PrintTo(const UnmappableCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterWindows1252CannotHold : public ::testing::TestWithParam<UnmappableCase> {};

TEST_P(CharacterWindows1252CannotHold, BecomesOneQuestionMark) {
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().windows1252);
}

// An overlong two-byte form gives one "?" per byte, but an encoded surrogate's three bytes give
// only one. U+0080 has no byte of its own, unlike the five undefined bytes that decode to C1
// controls.
INSTANTIATE_TEST_SUITE_P(Names, CharacterWindows1252CannotHold,
                         ::testing::Values(UnmappableCase{"PolishL", "Łukasz", "?ukasz"},
                                           UnmappableCase{"TwoCjkCharacters", "日本", "??"},
                                           UnmappableCase{"CharacterOutsideTheBasicPlane", "A😀B", "A?B"},
                                           UnmappableCase{"OtherC1Control", "\u0080", "?"},
                                           UnmappableCase{"StrayContinuationByte", std::string("a\x80z"), "a?z"},
                                           UnmappableCase{"TruncatedSequenceAtTheEnd", std::string("J\xC3"), "J?"},
                                           UnmappableCase{"OverlongEncoding", std::string("\xC0\xAF"), "??"},
                                           UnmappableCase{"EncodedSurrogate", std::string("\xED\xA0\x80"), "?"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Decoding is total: the five undefined bytes decode to their C1 controls, which encode back to
// the same bytes, so every one of the 256 values returns.
TEST(Windows1252, EveryByteSurvivesTheWayToTheScreenAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace duzuverezur
