// The game loads its pictures as 256-colour BMPs and draws the board pictures transparent by
// the colour of their lower-left pixel; these tests read the shipped files byte by byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Every path below is resolved under ASSETS_DIR, a macro the build must define, so the tests read
// the files on disk rather than the compiled resources.
const std::filesystem::path Assets = ASSETS_DIR;

// A missing or unreadable file yields an empty vector rather than an exception; the size checks
// after each call turn that into a failure.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses at(), so a read past the end throws std::out_of_range, which gtest reports as a failed test
// instead of reading stray memory.
std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }

// Built from two little-endian halves: the bytes 36 04 00 00 at offset 10 read as 0x436, that is
// 1078.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// PNG stores its numbers big-endian: the bytes 00 00 00 20 read as 32.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (b.at(at) << 24) | (b.at(at + 1) << 16) | (b.at(at + 2) << 8) | b.at(at + 3);
}

struct Picture {
    std::string name;
    int width;
    int height;
    // The name is the file stem under pictures/, without the .bmp extension.
    bool keyed;  // drawn transparent: without the colour of its lower-left pixel
};

// Makes gtest print the picture's name in failure messages instead of a byte dump of the struct.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

// Only the 1x sizes are listed; everyRendering derives the 2x and 3x entries from them.
const Picture ShippedPictures[] = {
    {"background", 600, 450, false},
    {"s1", 30, 30, true},
    {"s2", 30, 30, true},
    {"s3", 30, 30, true},
    {"s4", 30, 30, true},
    {"s5", 30, 30, true},
    {"s6", 30, 30, true},
    {"s7", 30, 30, true},
    {"s8", 30, 30, true},
    {"s9", 30, 30, true},
    {"s10", 30, 30, true},
    {"s11", 30, 30, true},
    {"s12", 30, 30, true},
    {"s13", 30, 30, true},
    {"s14", 30, 30, true},
    {"s15", 30, 30, true},
    {"s16", 30, 30, true},
    {"dir1", 50, 50, true},
    {"dir2", 50, 50, true},
    {"title", 380, 285, false},
    {"highscore", 400, 300, false},
};

// Every picture also comes rendered at twice and three times its size, for finer screens, by
// the same rules.
std::vector<Picture> everyRendering() {
    // Each picture gives three entries, for example dir1 at 50x50, dir1@2x at 100x100 and dir1@3x
    // at 150x150, so 21 pictures give 63 renderings.
    std::vector<Picture> out;
    for (const Picture& p : ShippedPictures) {
        out.push_back(p);
        for (const int scale : {2, 3})
            out.push_back({p.name + "@" + std::to_string(scale) + "x", p.width * scale, p.height * scale, p.keyed});
    }
    return out;
}

// A 14-byte file header, a 40-byte BITMAPINFOHEADER and 256 four-byte palette entries: the pixels
// start at byte 1078.
constexpr std::size_t PixelOffset = 14 + 40 + 256 * 4;

class ShippedBitmap : public ::testing::TestWithParam<Picture> {
protected:
    void SetUp() override {
        bytes = readFile(Assets / "pictures" / (GetParam().name + ".bmp"));
        // The ASSERT in SetUp stops the test before its body indexes into a file that is absent
        // (size 0) or shorter than the headers.
        ASSERT_GE(bytes.size(), PixelOffset) << "missing or truncated";
    }

    // BMP rows are padded to a multiple of four bytes at one byte per pixel: width 30 gives 32,
    // width 50 gives 52, and width 600 stays 600.
    std::uint32_t stride() const { return (static_cast<std::uint32_t>(GetParam().width) + 3) / 4 * 4; }

    // Palette colour of the pixel at (x, y), y counted from the top.
    std::array<std::uint8_t, 3> colourAt(int x, int y) const {
        // The file stores the bottom row first, so with height 30 the top row (y 0) is stored row
        // 29 and y 29 is stored row 0.
        const std::size_t row = static_cast<std::size_t>(GetParam().height - 1 - y);  // bottom-up
        const std::uint8_t index = bytes.at(PixelOffset + row * stride() + x);
        // The palette follows the two headers at byte 54, and each entry is stored as blue, green,
        // red, reserved, hence the reversed order on return.
        const std::size_t entry = 54 + 4 * static_cast<std::size_t>(index);
        return {bytes.at(entry + 2), bytes.at(entry + 1), bytes.at(entry)};
    }

    std::vector<std::uint8_t> bytes;
};

TEST_P(ShippedBitmap, HasAnUncompressedBottomUpEightBitHeaderWithFullPalette) {
    const Picture& p = GetParam();
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // The size field must match the real length, so a truncated or padded file fails here.
    EXPECT_EQ(le32(bytes, 2), bytes.size()) << "file size field";
    EXPECT_EQ(le32(bytes, 10), PixelOffset) << "pixels must follow a 256-entry palette";
    EXPECT_EQ(le32(bytes, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<std::int32_t>(le32(bytes, 18)), p.width);
    // A negative height would mean top-down rows, which colourAt's row reversal does not handle.
    EXPECT_EQ(static_cast<std::int32_t>(le32(bytes, 22)), p.height) << "positive height: bottom-up";
    EXPECT_EQ(le16(bytes, 26), 1u) << "planes";
    EXPECT_EQ(le16(bytes, 28), 8u) << "bits per pixel";
    EXPECT_EQ(le32(bytes, 30), 0u) << "BI_RGB, uncompressed";
    const std::uint32_t used = le32(bytes, 46);
    // Zero in the colours-used field means all 256 entries, so both values agree with the fixed
    // pixel offset.
    EXPECT_TRUE(used == 0 || used == 256) << "colours used: " << used;
    // No trailing data: a 30x30 picture is exactly 1078 + 32 * 30 = 2038 bytes.
    EXPECT_EQ(bytes.size(), PixelOffset + stride() * static_cast<std::uint32_t>(p.height));
}

using TransparentBitmap = ShippedBitmap;

TEST_P(TransparentBitmap, LowerLeftPixelIsPureBlack) {
    // x 0 and y height - 1 land on stored row 0, the first pixel byte at offset 1078.
    const auto c = colourAt(0, GetParam().height - 1);
    EXPECT_EQ(c, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// Over the red and green board a nearly black pixel reads as a dirty fringe: every pixel is
// either the pure black key or clearly lighter. And a picture that is all key shows nothing.
TEST_P(TransparentBitmap, HasNoNearBlackPixelsAndEnoughArtwork) {
    int drawn = 0;
    for (int y = 0; y < GetParam().height; ++y) {
        for (int x = 0; x < GetParam().width; ++x) {
            const auto c = colourAt(x, y);
            // Pure black is the key colour and is never drawn, so it is neither counted nor
            // checked for brightness.
            if (c[0] == 0 && c[1] == 0 && c[2] == 0) continue;
            ++drawn;
            // Luma with Rec. 601 weights on 0..255 channels; 40 is the darkest a drawn pixel may
            // be.
            const double luma = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
            EXPECT_GE(luma, 40.0) << "near-black pixel at " << x << "," << y;
        }
    }
    // Integer division: a 30x30 picture needs more than 900 / 10 = 90 pixels that are not key.
    EXPECT_GT(drawn, GetParam().width * GetParam().height / 10) << "almost nothing drawn";
}

// The background is drawn opaque; a black corner would make it look like a keyed picture.
using OpaqueBackground = ShippedBitmap;

TEST_P(OpaqueBackground, LowerLeftPixelIsNotBlack) {
    const auto c = colourAt(0, GetParam().height - 1);
    EXPECT_NE(c, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// All 18 keyed pictures (s1 to s16, dir1, dir2) at every scale, so 54 renderings.
std::vector<Picture> transparentRenderings() {
    std::vector<Picture> out;
    for (const Picture& p : everyRendering())
        if (p.keyed) out.push_back(p);
    return out;
}

// The prefix match picks background, background@2x and background@3x.
std::vector<Picture> backgroundRenderings() {
    std::vector<Picture> out;
    for (const Picture& p : everyRendering())
        if (p.name.starts_with("background")) out.push_back(p);
    return out;
}

// Test names allow no "@": "s1@2x" becomes "s1_2x".
auto pictureName = [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '@', '_');
    return name;
};

// The three suites share the Pictures prefix, but their fixture aliases give them distinct full
// names.
INSTANTIATE_TEST_SUITE_P(Pictures, ShippedBitmap, ::testing::ValuesIn(everyRendering()), pictureName);
INSTANTIATE_TEST_SUITE_P(Pictures, TransparentBitmap, ::testing::ValuesIn(transparentRenderings()), pictureName);
INSTANTIATE_TEST_SUITE_P(Pictures, OpaqueBackground, ::testing::ValuesIn(backgroundRenderings()), pictureName);
TEST(ShippedIcon, PngsAre32By32AndTwiceAndThreeTimesThat) {
    const std::pair<const char*, std::uint32_t> pngs[] = {
        {"mainicon.png", 32}, {"mainicon@2x.png", 64}, {"mainicon@3x.png", 96}};
    for (const auto& [name, side] : pngs) {
        SCOPED_TRACE(name);
        const auto png = readFile(Assets / "pictures" / name);
        // Eight signature bytes, the IHDR length, its type and then width and height end at byte
        // 24.
        ASSERT_GE(png.size(), 24u);
        const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
        // The chunk type is compared as a number by reading the four letters from a temporary
        // vector with be32.
        EXPECT_EQ(be32(png, 12), be32({'I', 'H', 'D', 'R'}, 0));
        EXPECT_EQ(be32(png, 16), side);
        EXPECT_EQ(be32(png, 20), side);
    }
}

TEST(PictureResources, QrcListsExactlyTheFilesInThePicturesFolder) {
    // The small pictures and the window icon in one list, the larger renderings with the sounds.
    const std::regex entry(R"(<file[^>]*>\s*(pictures/[^<\s]+)\s*</file>)");
    const std::regex scaledBitmap(R"(.*@[23]x\.bmp)");
    std::set<std::string> listed;
    // pictures.qrc must list no 2x or 3x bitmap, and the second list must list only those among
    // its picture entries.
    for (const auto& [list, scaled] :
         {std::pair{"pictures.qrc", false}, std::pair{"sounds_and_large_pictures.qrc", true}}) {
        SCOPED_TRACE(list);
        const auto qrc = readFile(Assets / list);
        const std::string listText(qrc.begin(), qrc.end());
        for (auto it = std::sregex_iterator(listText.begin(), listText.end(), entry); it != std::sregex_iterator();
             ++it) {
            EXPECT_EQ(std::regex_match((*it)[1].str(), scaledBitmap), scaled) << (*it)[1];
            // insert's second member is false on a repeat, so a file listed twice, in one list or
            // across both, fails.
            EXPECT_TRUE(listed.insert((*it)[1]).second) << (*it)[1];
        }
        // Each list must use the root prefix, so the picture entries resolve directly under
        // pictures/.
        EXPECT_NE(listText.find("prefix=\"/\""), std::string::npos);
    }

    std::set<std::string> present;
    // Anything in the folder counts, so a stray file there fails the equality below unless it is
    // listed as well.
    for (const auto& file : std::filesystem::directory_iterator(Assets / "pictures"))
        present.insert("pictures/" + file.path().filename().string());

    // Set equality fails both on an entry with no file and on a file with no entry.
    EXPECT_EQ(listed, present);
    for (const Picture& p : everyRendering()) EXPECT_EQ(listed.count("pictures/" + p.name + ".bmp"), 1u) << p.name;
    for (const char* icon : {"mainicon.png", "mainicon@2x.png", "mainicon@3x.png"})
        EXPECT_EQ(listed.count(std::string("pictures/") + icon), 1u) << icon;
}

}  // namespace
