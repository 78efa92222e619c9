/*
 * Reads the little-endian header fields of a BMP file at fixed offsets, checks that it is an
 * uncompressed 8-bit bitmap whose palette and rows lie inside the file, and maps each palette
 * index straight to a 32-bit colour, row by row; a failed check yields a null image.
 */
#include "platform/indexed_bitmap.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace duzuverezur {

namespace {

// Reads a little-endian value at byte offset `at`; the caller must have checked that those bytes
// exist.
template <typename T>
T Field(QByteArrayView file, qsizetype at) {
    return qFromLittleEndian<T>(file.data() + at);
}

}  // namespace

QImage WidenIndexedBitmap(QByteArrayView file, bool seeThrough) {
    constexpr qsizetype FileHeader = 14;
    constexpr qsizetype InfoHeader = 40;
    if (file.size() < FileHeader + InfoHeader || file[0] != 'B' || file[1] != 'M') {
        return {};
    }
    const auto pixelsAt = Field<std::uint32_t>(file, 10);
    const auto headerSize = Field<std::uint32_t>(file, 14);
    const auto width = Field<std::int32_t>(file, 18);
    const auto height = Field<std::int32_t>(file, 22);
    const auto bits = Field<std::uint16_t>(file, 28);
    const auto compression = Field<std::uint32_t>(file, 30);
    auto colourCount = Field<std::uint32_t>(file, 46);
    if (colourCount == 0) {
        colourCount = 256;
    }
    const qsizetype rows = std::abs(qint64(height));
    // Rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) & ~3 = 8.
    const qsizetype stride = (qsizetype(width) + 3) & ~qsizetype(3);
    const qsizetype paletteAt = FileHeader + headerSize;
    // With both sides at most 16384, stride times rows stays small; the palette must end before
    // the pixels, and the last row inside the file.
    if (bits != 8 || compression != 0 || width <= 0 || rows == 0 || width > 16384 || rows > 16384 ||
        headerSize < InfoHeader || colourCount > 256 || paletteAt + 4 * qsizetype(colourCount) > pixelsAt ||
        pixelsAt + stride * rows > file.size()) {
        return {};
    }
    const bool bottomUp = height > 0;
    const auto* pixels = reinterpret_cast<const uchar*>(file.data()) + pixelsAt;
    // A positive height stores the bottom row first, so the lower-left pixel opens the data;
    // otherwise it opens the last stored row.
    const uchar* lowerLeft = pixels + (bottomUp ? 0 : stride * (rows - 1));

    // Entries past the palette's count stay zero.
    std::array<QRgb, 256> colours{};
    for (std::uint32_t i = 0; i < colourCount; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(file.data()) + paletteAt + 4 * i;  // blue, green, red
        colours[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    const QRgb key = colours[*lowerLeft];
    if (seeThrough) {
        for (QRgb& colour : colours) {
            if (colour == key) {
                colour = qRgba(0, 0, 0, 0);
            }
        }
    }
    QImage widened(width, int(rows), seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (qsizetype y = 0; y < rows; ++y) {
        const uchar* from = pixels + stride * (bottomUp ? rows - 1 - y : y);
        auto* to = reinterpret_cast<QRgb*>(widened.scanLine(int(y)));
        for (int x = 0; x < width; ++x) {
            to[x] = colours[from[x]];
        }
    }
    return widened;
}

}  // namespace duzuverezur
