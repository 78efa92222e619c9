#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "highscore/highscore_entry.h"
#include "highscore/writer_identity.h"

namespace duzuverezur {

// While a game rewrites the table in place, the file itself keeps what it held before: a
// journal stands behind the five records until the new table is whole and synced. A reading
// that meets one knows a rewrite was cut short, and the journal tells it which table is whole:
// the new one where the records are exactly the table the journal announced, else the old one
// it holds. Only a journal whose own checksum holds counts; a torn one is just bytes behind
// the records.
struct RewriteJournal {
    WriterIdentity writer;
    // What the file held before the rewrite, up to the table's size.
    std::vector<std::uint8_t> oldContent;
    std::uint64_t newTableChecksum = 0;
};

// Where the journal begins: right behind the table.
inline constexpr std::size_t JournalOffset = HighscoreFileSize;
inline constexpr std::size_t JournalSize = 8 + 4 + 1 + 64 + 4 + HighscoreFileSize + 8 + 8;

std::uint64_t TableChecksum(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeJournal(const RewriteJournal& journal);
// The journal in these bytes, or nothing where they are not a whole one.
std::optional<RewriteJournal> DecodeJournal(std::span<const std::uint8_t> bytes);

}  // namespace duzuverezur
