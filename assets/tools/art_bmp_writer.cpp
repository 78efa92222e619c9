/*
 * Serialises an IndexedImage into the bytes of an uncompressed 8-bit BMP: a 14-byte file header, a
 * 40-byte info header, a full 256-entry palette, then the pixel rows. Every multi-byte field is
 * appended little-endian through put16 or put32 onto one growing vector, so the fields must be
 * appended in exactly the order the format lays them out. Rows are written bottom row first, each
 * padded to a four-byte stride.
 */
#include "assets/tools/art_bmp_writer.h"

#include <stdexcept>

namespace art {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dpi

void putInfoHeader(std::vector<std::uint8_t>& out, int width, int height, int bits, std::uint32_t imageBytes,
                   std::uint32_t coloursUsed) {
    put32(out, InfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
    put16(out, 1);                                   // planes
    put16(out, static_cast<std::uint32_t>(bits));
    put32(out, 0);  // BI_RGB
    put32(out, imageBytes);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    put32(out, coloursUsed);
    put32(out, 0);  // all colours important
}

void putPalette(std::vector<std::uint8_t>& out, const IndexedImage& image, int entries) {
    for (int i = 0; i < entries; ++i) {
        // Each palette entry is written as blue, green, red and then a zero byte.
        const Rgb c = image.palette[static_cast<std::size_t>(i)];
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

std::uint32_t rowStride(int width, int bits) {
    // Rounds each row's bit count up to whole 32-bit words and returns it in bytes: width 30 at 8
    // bits gives (240 + 31) / 32 = 7 words, a stride of 28 bytes, so two zero bytes of padding
    // follow each row.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits) + 31) / 32) * 4;
}

}  // namespace

std::vector<std::uint8_t> encodeBmp8(const IndexedImage& image) {
    const std::uint32_t stride = rowStride(image.width, 8);
    const std::uint32_t imageBytes = stride * static_cast<std::uint32_t>(image.height);
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 256 four-byte
    // palette entries, that is at byte 1078.
    const std::uint32_t offset = 14 + InfoHeaderSize + 256 * 4;

    std::vector<std::uint8_t> out;
    out.reserve(offset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + imageBytes);
    put32(out, 0);  // reserved
    put32(out, offset);
    putInfoHeader(out, image.width, image.height, 8, imageBytes, 256);
    putPalette(out, image, 256);
    // The last image row is written first because the info header's height is positive, which
    // means bottom-up; IndexedImage keeps its rows top to bottom.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) out.push_back(image.at(x, y));
        for (std::uint32_t pad = static_cast<std::uint32_t>(image.width); pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace art
