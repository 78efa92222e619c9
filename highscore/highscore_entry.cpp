/*
 * Converts a highscore entry to and from its 260-byte file record and manages its name. Encoding
 * copies all 255 name bytes, including the stale ones behind the length, so a record read and
 * written back keeps them. The name helpers touch only the bytes the length covers.
 */
#include "highscore/highscore_entry.h"

#include <algorithm>

#include "highscore/windows1252.h"

namespace duzuverezur {

namespace {

// Points begin at byte 256, right behind the length byte and the 255 name bytes.
constexpr std::size_t PointsOffset = 1 + NameCapacity;
constexpr std::string_view DefaultName = "leer";

}  // namespace

RecordBytes EncodeEntry(const THighscoreEntry& entry) {
    RecordBytes record{};
    record[0] = entry.nameLength;
    std::copy(entry.nameCharacters.begin(), entry.nameCharacters.end(), record.begin() + 1);
    const auto points = static_cast<std::uint32_t>(entry.Points);
    for (std::size_t i = 0; i < 4; ++i) {
        // Least significant byte first: 1200 (0x4B0) becomes B0 04 00 00.
        record[PointsOffset + i] = static_cast<std::uint8_t>(points >> (8 * i));
    }
    return record;
}

THighscoreEntry DecodeEntry(std::span<const std::uint8_t, RecordSize> record) {
    THighscoreEntry entry;
    entry.nameLength = record[0];
    std::copy(record.begin() + 1, record.begin() + 1 + NameCapacity, entry.nameCharacters.begin());
    std::uint32_t points = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        points |= static_cast<std::uint32_t>(record[PointsOffset + i]) << (8 * i);
    }
    // Four bytes with the top bit set, such as FF FF FF FF, come back as a negative score (-1).
    entry.Points = static_cast<std::int32_t>(points);
    return entry;
}

std::string NameBytes(const THighscoreEntry& entry) {
    return std::string(entry.nameCharacters.begin(), entry.nameCharacters.begin() + entry.nameLength);
}

std::string NameText(const THighscoreEntry& entry) { return Windows1252ToUtf8(NameBytes(entry)); }

void SetNameBytes(THighscoreEntry& entry, std::string_view windows1252) {
    // A 300-byte name keeps its first 255.
    const std::size_t length = std::min(windows1252.size(), NameCapacity);
    entry.nameLength = static_cast<std::uint8_t>(length);
    std::copy_n(windows1252.begin(), length, entry.nameCharacters.begin());
}

void CopyNameAndPoints(const THighscoreEntry& from, THighscoreEntry& to) {
    SetNameBytes(to, NameBytes(from));
    to.Points = from.Points;
}

void SetDefaultEntry(THighscoreEntry& entry) {
    SetNameBytes(entry, DefaultName);
    entry.Points = 0;
}

}  // namespace duzuverezur
