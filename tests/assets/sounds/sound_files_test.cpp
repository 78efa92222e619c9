// The shipped sounds as the game plays them: exact RIFF layout and sample
// counts, and signals that start and end quietly and never clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// With mono 8-bit samples, the count is also the data chunk's length in bytes.
struct SoundCase {
    const char* name;
    std::uint32_t samples;
};

// Makes gtest print the sound's name in failure messages instead of the struct's bytes.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

constexpr SoundCase Sounds[] = {
    {"CHANGE", 17690}, {"FEHLER", 22040},   {"KLICK", 5573},  {"TURN", 26781},
    {"SIEG", 106311},  {"VERLOREN", 21922}, {"LOOSE", 96670},
};

// Byte offsets of the fixed header: RIFF(12) + fmt(8 + 18) + fact(8 + 4) + data header(8).
constexpr std::size_t Fmt = 12;
// 12 for the RIFF header plus 8 + 18 for fmt gives 38; fact adds 8 + 4 to make 50; the data header
// adds 8 to make 58.
constexpr std::size_t Fact = 38;
constexpr std::size_t Data = 50;
constexpr std::size_t FirstSample = 58;

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Same read as readBytes but kept as text, for substring searches in the resource list.
std::string readText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Plain indexing without bounds checks: SetUp guarantees 58 bytes, and the highest header byte
// read is 57.
std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// The four-character chunk id starting at the given offset.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

class SoundFile : public testing::TestWithParam<SoundCase> {
protected:
    void SetUp() override {
        bytes_ = readBytes(std::string(ASSETS_DIR) + "/sounds/" + GetParam().name + ".wav");
        // Stops the test before any header offset is read in a file that is absent or shorter than
        // the fixed header.
        ASSERT_GE(bytes_.size(), FirstSample) << "missing or truncated";
    }

    // The PCM samples, as far as the data chunk's own length says.
    std::vector<std::uint8_t> samples() const {
        const std::size_t n = le32(bytes_, Data + 4);
        // KLICK's 5573 samples cover bytes 58 to 5630; the pad byte at 5631 is excluded, and min
        // guards against a length that overruns the file.
        const std::size_t end = std::min(bytes_.size(), FirstSample + n);
        return {bytes_.begin() + FirstSample, bytes_.begin() + static_cast<std::ptrdiff_t>(end)};
    }

    std::vector<std::uint8_t> bytes_;
};

TEST_P(SoundFile, HeaderIsRiffWaveWithFmtFactAndDataInThatOrder) {
    EXPECT_EQ(tag(bytes_, 0), "RIFF");
    EXPECT_EQ(tag(bytes_, 8), "WAVE");
    EXPECT_EQ(tag(bytes_, Fmt), "fmt ");
    EXPECT_EQ(tag(bytes_, Fact), "fact");
    EXPECT_EQ(tag(bytes_, Data), "data");
}

TEST_P(SoundFile, FormatIsMono8BitPcmAt22050Hz) {
    // 18 rather than 16, because this fmt chunk carries the two-byte extra-size field checked
    // last.
    EXPECT_EQ(le32(bytes_, Fmt + 4), 18u) << "fmt chunk size";
    EXPECT_EQ(le16(bytes_, Fmt + 8), 1u) << "format tag (PCM)";
    EXPECT_EQ(le16(bytes_, Fmt + 10), 1u) << "channels";
    EXPECT_EQ(le32(bytes_, Fmt + 12), 22050u) << "samples per second";
    // Bytes per second = 22050 samples * 1 channel * 1 byte.
    EXPECT_EQ(le32(bytes_, Fmt + 16), 22050u) << "bytes per second";
    EXPECT_EQ(le16(bytes_, Fmt + 20), 1u) << "block align";
    EXPECT_EQ(le16(bytes_, Fmt + 22), 8u) << "bits per sample";
    EXPECT_EQ(le16(bytes_, Fmt + 24), 0u) << "extra size";
}

TEST_P(SoundFile, FactAndDataHoldTheExactSampleCount) {
    EXPECT_EQ(le32(bytes_, Fact + 4), 4u) << "fact chunk size";
    EXPECT_EQ(le32(bytes_, Fact + 8), GetParam().samples) << "fact sample count";
    EXPECT_EQ(le32(bytes_, Data + 4), GetParam().samples) << "data length";
}

TEST_P(SoundFile, OddDataIsPaddedAndRiffLengthCoversEverything) {
    // RIFF pads a chunk of odd length to an even one: KLICK's 5573 samples make a 5632-byte file
    // whose RIFF length is 5624, while CHANGE's 17690 need no pad.
    const std::size_t pad = GetParam().samples % 2;
    ASSERT_EQ(bytes_.size(), FirstSample + GetParam().samples + pad) << "file size";
    EXPECT_EQ(le32(bytes_, 4), bytes_.size() - 8) << "RIFF length";
    if (pad != 0) {
        EXPECT_EQ(bytes_.back(), 0) << "pad byte";
    }
}

// Unsigned 8-bit: 128 is silence. A sound that starts or stops away from it clicks.
TEST_P(SoundFile, StartsAndEndsAtSilence) {
    // 16 samples is about 0.7 ms at 22050 Hz; with a tolerance of 3, each may lie between 125 and
    // 131.
    constexpr int Edge = 16;
    constexpr int Tolerance = 3;  // dither
    const auto s = samples();
    // Both edges must fit without overlapping, so at least 32 samples.
    ASSERT_GE(s.size(), 2u * Edge);
    for (std::size_t i = 0; i < Edge; ++i) {
        EXPECT_NEAR(s[i], 128, Tolerance) << "sample " << i;
        EXPECT_NEAR(s[s.size() - 1 - i], 128, Tolerance) << "sample " << s.size() - 1 - i;
    }
}

// A clipped (or clamped) waveform flattens against the rails.
TEST_P(SoundFile, NeverSticksToTheRails) {
    const auto s = samples();
    for (std::size_t i = 1; i < s.size(); ++i) {
        // A single sample at 0, 1, 254 or 255 is allowed; only two in a row at the same rail count
        // as flat, and the ASSERT stops at the first to avoid a flood of failures.
        const bool low = s[i] <= 1 && s[i - 1] <= 1;
        const bool high = s[i] >= 254 && s[i - 1] >= 254;
        ASSERT_FALSE(low || high) << "flat run at the rail at sample " << i;
    }
}

TEST_P(SoundFile, IsCentredOnSilenceAndClearlyAudible) {
    const auto s = samples();
    ASSERT_FALSE(s.empty());
    double sum = 0.0;
    int peak = 0;
    for (const std::uint8_t v : s) {
        sum += v;
        peak = std::max(peak, std::abs(v - 128));
    }
    // The mean must lie within half a step of 128, so there is no constant offset to click when
    // playback starts or stops.
    EXPECT_NEAR(sum / static_cast<double>(s.size()), 128.0, 0.5) << "DC offset";
    // 64 steps of the available 128 is half of full scale, that is -6 dBFS.
    EXPECT_GE(peak, 64) << "peak below -6 dBFS: quantisation noise would show";
}

// Each instance is named after its sound, for example SoundFile.StartsAndEndsAtSilence/KLICK.
INSTANTIATE_TEST_SUITE_P(Shipped, SoundFile, testing::ValuesIn(Sounds),
                         [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

TEST(SoundResources, QrcListsEverySoundUnderTheRootPrefix) {
    const std::string qrc = readText(std::string(ASSETS_DIR) + "/sounds_and_large_pictures.qrc");
    ASSERT_FALSE(qrc.empty());
    // The prefix must appear with exactly this spelling, so sounds resolve directly under sounds/.
    EXPECT_NE(qrc.find("<qresource prefix=\"/\">"), std::string::npos);
    for (const SoundCase& c : Sounds) {
        // Each entry must appear exactly in this form, without attributes or whitespace inside the
        // element.
        const std::string entry = std::string("<file>sounds/") + c.name + ".wav</file>";
        EXPECT_NE(qrc.find(entry), std::string::npos) << entry;
    }
}

TEST(SoundResources, QrcListsNothingButTheseSounds) {
    const std::string qrc = readText(std::string(ASSETS_DIR) + "/sounds_and_large_pictures.qrc");
    std::size_t entries = 0;
    // Searching again from one byte past each hit counts every occurrence; 7 are expected, so an
    // extra or duplicated sound entry fails.
    for (std::size_t at = qrc.find("<file>sounds/"); at != std::string::npos; at = qrc.find("<file>sounds/", at + 1)) {
        ++entries;
    }
    EXPECT_EQ(entries, std::size(Sounds));
}

}  // namespace
