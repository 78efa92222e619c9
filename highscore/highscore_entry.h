#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace duzuverezur {

inline constexpr std::size_t NameCapacity = 255;
inline constexpr std::size_t RecordSize = 1 + NameCapacity + 4;

// One record of the file and one place of the table: a length byte, 255 Windows-1252
// character bytes, then 32-bit signed little-endian points; 260 bytes. Only the first
// nameLength characters belong to the name; the bytes behind it keep whatever the entry held.
struct THighscoreEntry {
    std::uint8_t nameLength = 0;
    std::array<std::uint8_t, NameCapacity> nameCharacters{};
    std::int32_t Points = 0;
};

// The record is serialised byte by byte, so these only guard the in-memory picture of it.
static_assert(RecordSize == 260);
static_assert(sizeof(THighscoreEntry) == RecordSize, "an entry is 260 bytes in memory as in the file");
static_assert(offsetof(THighscoreEntry, Points) == 1 + NameCapacity);

inline constexpr int HighscorePlaces = 5;
using HighscoreTable = std::array<THighscoreEntry, HighscorePlaces>;
inline constexpr std::size_t HighscoreFileSize = RecordSize * HighscorePlaces;

using RecordBytes = std::array<std::uint8_t, RecordSize>;

RecordBytes EncodeEntry(const THighscoreEntry& entry);
THighscoreEntry DecodeEntry(std::span<const std::uint8_t, RecordSize> record);

// The name as its Windows-1252 bytes, exactly the characters its length covers.
std::string NameBytes(const THighscoreEntry& entry);
// The name as UTF-8, for the screen.
std::string NameText(const THighscoreEntry& entry);
// Sets the length byte and the characters it covers, cut to 255 bytes; the bytes behind stay.
void SetNameBytes(THighscoreEntry& entry, std::string_view windows1252);
// Copies only the name (length byte and characters) and the points; the bytes behind the
// copied name keep what the target held.
void CopyNameAndPoints(const THighscoreEntry& from, THighscoreEntry& to);

// "leer" with 0 points, over the bytes the entry already holds.
void SetDefaultEntry(THighscoreEntry& entry);

}  // namespace duzuverezur
