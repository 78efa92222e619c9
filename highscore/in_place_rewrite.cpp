#include "highscore/in_place_rewrite.h"

#include <algorithm>

#include "highscore/in_out_error.h"
#include "highscore/rewrite_journal.h"

namespace duzuverezur {

namespace {

constexpr int PutBackAttempts = 3;
constexpr off_t TableSize = static_cast<off_t>(HighscoreFileSize);

// Writes the old content over the records and cuts the file to it, synced before the cut, so that
// a journal holding that content goes only once it is whole on the disk.
void WriteBackOldContent(PosixFile& file, const std::vector<std::uint8_t>& old) {
    file.WriteAt(0, old);
    file.Sync();
    file.Truncate(static_cast<off_t>(old.size()));
}

bool ReadsAs(PosixFile& file, std::span<const std::uint8_t> table) noexcept {
    try {
        const std::vector<std::uint8_t> content = ReadTableContent(file).bytes;
        return std::equal(content.begin(), content.end(), table.begin(), table.end());
    } catch (const InOutError&) {
        return false;
    }
}

// Puts the old content back and reads it back; true when the file holds it again. A failure
// leaves the journal, where there is one, for the next reading.
bool PutBack(PosixFile& file, const std::vector<std::uint8_t>& old) noexcept {
    try {
        WriteBackOldContent(file, old);
        return ReadsAs(file, old) && file.Status().st_size == static_cast<off_t>(old.size());
    } catch (const InOutError&) {
        return false;
    }
}

// Writes the table over the records and syncs it. On a failure it puts the old content back, and
// then tells what the file holds: the failure where that is the old content, or where it cannot
// be told, and nothing where a disk that failed the last write and every one after it holds the
// new table after all.
void WriteOverTheRecords(PosixFile& file, std::span<const std::uint8_t> table, const std::vector<std::uint8_t>& old) {
    try {
        file.WriteAt(0, table);
        file.Sync();
    } catch (const InOutError&) {
        for (int attempt = 0; attempt < PutBackAttempts && !PutBack(file, old); ++attempt) {
        }
        if (!ReadsAs(file, table)) {
            throw;
        }
    }
}

// Puts the journal behind the records and syncs it. Where the file cannot grow, the rewrite goes
// on without one; any other failure is raised. Either way the records are untouched, and what
// was written of the journal is cut off again as far as that goes: a torn one left behind
// counts for nothing, and a whole one names the records as the old content.
void AppendJournal(PosixFile& file, const std::vector<std::uint8_t>& journal, off_t sizeBefore) {
    try {
        file.WriteAt(static_cast<off_t>(JournalOffset), journal);
        file.Sync();
    } catch (const InOutError& error) {
        try {
            file.Truncate(std::min(sizeBefore, TableSize));
        } catch (const InOutError&) {
        }
        if (error.number() != DiskFull) {
            throw;
        }
    }
}

}  // namespace

TableContent ReadTableContent(PosixFile& file) {
    TableContent content;
    content.bytes.resize(HighscoreFileSize);
    content.bytes.resize(file.ReadAt(0, content.bytes));
    if (content.bytes.size() < HighscoreFileSize) {
        return content;
    }
    std::vector<std::uint8_t> behind(JournalSize);
    behind.resize(file.ReadAt(static_cast<off_t>(JournalOffset), behind));
    if (const std::optional<RewriteJournal> journal = DecodeJournal(behind)) {
        content.interruptedRewrite = true;
        content.recordsAreTheNewTable = TableChecksum(content.bytes) == journal->newTableChecksum;
        if (!content.recordsAreTheNewTable) {
            content.bytes = journal->oldContent;
        }
    }
    return content;
}

void RepairInterruptedRewrite(PosixFile& file, const TableContent& content) {
    if (!content.interruptedRewrite) {
        return;
    }
    if (content.recordsAreTheNewTable) {
        file.Truncate(static_cast<off_t>(content.bytes.size()));
    } else {
        WriteBackOldContent(file, content.bytes);
    }
    file.Sync();
}

void RewriteInPlace(PosixFile& file, std::span<const std::uint8_t> table) {
    const TableContent before = ReadTableContent(file);
    RepairInterruptedRewrite(file, before);
    const off_t sizeBefore = file.Status().st_size;
    const std::vector<std::uint8_t> journal = EncodeJournal({OwnIdentity(), before.bytes, TableChecksum(table)});
    AppendJournal(file, journal, sizeBefore);
    WriteOverTheRecords(file, table, before.bytes);
    // The new table is whole and synced. The journal has done its work, and so has whatever
    // stood behind the records: cut off or not, on the disk or not yet, every reading now finds
    // the new table, so nothing here is synced again (that would only keep other games waiting)
    // and a cut that fails leaves only what the next write cuts off.
    try {
        file.Truncate(TableSize);
    } catch (const InOutError&) {
    }
}

std::optional<WriterIdentity> InPlaceWriterOf(const std::string& name) noexcept {
    const std::vector<std::uint8_t> behind = PeekAt(name, static_cast<off_t>(JournalOffset), JournalSize);
    if (const std::optional<RewriteJournal> journal = DecodeJournal(behind)) {
        return journal->writer;
    }
    return std::nullopt;
}

}  // namespace duzuverezur
