#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "highscore/posix_file.h"
#include "highscore/writer_identity.h"

namespace duzuverezur {

// What the table's file holds for the game: its first 1300 bytes or fewer, or where a rewrite in
// place was cut short, the whole table its journal tells of.
struct TableContent {
    std::vector<std::uint8_t> bytes;
    // A journal stands behind the records: the file is to be repaired.
    bool interruptedRewrite = false;
    // The records are the whole new table of that rewrite, not the old content.
    bool recordsAreTheNewTable = false;
};

TableContent ReadTableContent(PosixFile& file);

// Makes the file of an interrupted rewrite hold exactly `content` again, without the journal:
// only for a game that holds the table against all others.
void RepairInterruptedRewrite(PosixFile& file, const TableContent& content);

// Makes the file hold exactly the table's bytes where it stands, recoverably: first a copy of
// what it held goes behind the records, synced; then the table over the records, synced; then
// the copy is cut off. A game that dies at any point leaves a file that every reading takes for
// the old content or the new table, whole. A write that fails puts the old content back whole
// and reads it back before the failure is raised. Where the file cannot grow (a full disk),
// the table is written over the records at once, and the old content put back on a failure.
void RewriteInPlace(PosixFile& file, std::span<const std::uint8_t> table);

// The game rewriting the table `name` in place at this moment, if one is.
std::optional<WriterIdentity> InPlaceWriterOf(const std::string& name) noexcept;

}  // namespace duzuverezur
