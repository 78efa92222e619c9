/*
 * Serializes and parses the rewrite journal as a fixed-size little-endian record: signature,
 * writer's pid, a length-prefixed host name in a fixed slot, the old content padded to the table's
 * size, the new table's checksum, then a checksum over all bytes before it. Decoding checks the
 * signature and that trailing checksum before reading any field, so a torn journal gives nothing.
 */
#include "highscore/rewrite_journal.h"

#include <algorithm>
#include <array>
#include <string>

namespace duzuverezur {

namespace {

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'D', 'Z', 'V', 'J', 'R', 'N', 0x1A};
// Longer host names are cut to this; the slot is always this wide, so every later field sits at a
// fixed offset.
constexpr std::size_t HostCapacity = 64;

void PutNumber(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Reads `size` bytes least significant first and moves the span past them; the bytes must be
// there, which DecodeJournal ensures by checking JournalSize first.
std::uint64_t TakeNumber(std::span<const std::uint8_t>& bytes, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= std::uint64_t{bytes[static_cast<std::size_t>(i)]} << (8 * i);
    }
    bytes = bytes.subspan(static_cast<std::size_t>(size));
    return value;
}

}  // namespace

// FNV-1a: enough to tell a whole journal or table from a torn one, which is all it is for.
std::uint64_t TableChecksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    return hash;
}

std::vector<std::uint8_t> EncodeJournal(const RewriteJournal& journal) {
    std::vector<std::uint8_t> bytes(Signature.begin(), Signature.end());
    bytes.reserve(JournalSize);
    PutNumber(bytes, static_cast<std::uint32_t>(journal.writer.pid), 4);
    const std::size_t hostLength = std::min(journal.writer.host.size(), HostCapacity);
    bytes.push_back(static_cast<std::uint8_t>(hostLength));
    bytes.insert(bytes.end(), journal.writer.host.begin(), journal.writer.host.begin() + hostLength);
    // Zero padding keeps the slot at HostCapacity; e.g. a 5-byte host is followed by 59 zero
    // bytes.
    bytes.resize(bytes.size() + HostCapacity - hostLength);
    const std::size_t oldLength = std::min(journal.oldContent.size(), HighscoreFileSize);
    PutNumber(bytes, oldLength, 4);
    bytes.insert(bytes.end(), journal.oldContent.begin(), journal.oldContent.begin() + oldLength);
    bytes.resize(bytes.size() + HighscoreFileSize - oldLength);
    PutNumber(bytes, journal.newTableChecksum, 8);
    // The trailing checksum covers every byte before it, signature included.
    PutNumber(bytes, TableChecksum(bytes), 8);
    return bytes;
}

std::optional<RewriteJournal> DecodeJournal(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < JournalSize || !std::equal(Signature.begin(), Signature.end(), bytes.begin())) {
        return std::nullopt;
    }
    std::span<const std::uint8_t> sum = bytes.subspan(JournalSize - 8, 8);
    if (TakeNumber(sum, 8) != TableChecksum(bytes.first(JournalSize - 8))) {
        return std::nullopt;
    }
    std::span<const std::uint8_t> rest = bytes.subspan(Signature.size());
    RewriteJournal journal;
    journal.writer.pid = static_cast<pid_t>(TakeNumber(rest, 4));
    const std::size_t hostLength = std::min<std::size_t>(TakeNumber(rest, 1), HostCapacity);
    journal.writer.host.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(hostLength));
    // Skips the whole padded slot, not just hostLength.
    rest = rest.subspan(HostCapacity);
    const std::size_t oldLength = TakeNumber(rest, 4);
    // EncodeJournal clamps this length to the table's size, so a larger one is refused.
    if (oldLength > HighscoreFileSize) {
        return std::nullopt;
    }
    journal.oldContent.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(oldLength));
    rest = rest.subspan(HighscoreFileSize);
    journal.newTableChecksum = TakeNumber(rest, 8);
    return journal;
}

}  // namespace duzuverezur
