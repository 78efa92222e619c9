#include "highscore/highscore_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "highscore/file_lock.h"
#include "highscore/file_replacement.h"
#include "highscore/highscore_name_question.h"
#include "highscore/in_place_rewrite.h"
#include "highscore/link_target.h"
#include "highscore/posix_file.h"

namespace duzuverezur {

namespace {

constexpr const char* EntryCaption = "Highscoreeintrag";
constexpr const char* EntryPrompt = "Bitte Name angeben";

// The index of the place a score takes (0 for the first place), or -1 when it places nowhere.
int PlaceFor(const HighscoreTable& table, std::int32_t points) {
    for (int place = 0; place < HighscorePlaces; ++place) {
        if (table[place].Points <= points) {
            return place;
        }
    }
    return -1;
}

using TableBytes = std::array<std::uint8_t, HighscoreFileSize>;

TableBytes EncodeTable(const HighscoreTable& table) {
    TableBytes bytes{};
    for (std::size_t place = 0; place < table.size(); ++place) {
        const RecordBytes record = EncodeEntry(table[place]);
        std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(place * RecordSize));
    }
    return bytes;
}

// Fills the places from the first on with the records of the file's content, at least one
// record even from an empty file; a record cut short is a read beyond the end of the file.
void ParseRecords(std::span<const std::uint8_t> content, HighscoreTable& table) {
    std::size_t offset = 0;
    int place = 0;
    do {
        if (content.size() - offset < RecordSize) {
            throw InOutError(ReadBeyondEndOfFile);
        }
        table.at(place) = DecodeEntry(content.subspan(offset).first<RecordSize>());
        offset += RecordSize;
        ++place;
    } while (place < HighscorePlaces && offset < content.size());
}

// Reads the table's content from a held file. Where a game died rewriting it in place, the
// content is the whole table its journal tells of, and a game that holds the file against all
// others repairs it.
TableContent ReadHeld(HeldFile& held) {
    TableContent content = ReadTableContent(held.file());
    if (held.ExcludesOthers()) {
        RepairInterruptedRewrite(held.file(), content);
    }
    return content;
}

std::string AskForName(HighscoreDialogs& dialogs) {
    for (;;) {
        const std::string name = NameForEntry(dialogs.AskForText(EntryCaption, EntryPrompt, ""));
        if (dialogs.AskQuestion(MessageType::Confirmation, NameQuestion(name)) == DialogAnswer::Yes) {
            return name;
        }
    }
}

}  // namespace

HighscoreFile::HighscoreFile(std::string fileName) : fileName_(std::move(fileName)) {}

void HighscoreFile::ReadHighscoreFile() {
    HeldFile held = OpenLocked(fileName_, LockKind::Shared);
    TableContent content = ReadHeld(held);
    held.file().Close();
    if (content.interruptedRewrite) {
        // The file is repaired as soon as this game may hold it alone; the table it shows is
        // the whole one either way.
        try {
            HeldFile alone = OpenLocked(fileName_, LockKind::Exclusive);
            content = ReadHeld(alone);
        } catch (const InOutError&) {
            // The journal stays for the next game; what it keeps is read all the same.
        }
    }
    ParseRecords(content.bytes, table_);
}

void HighscoreFile::WriteHighscoreFile() {
    const std::string target = FinalLinkTarget(fileName_);
    std::optional<HeldFile> current = OpenLockedForRewriteIfPresent(target);
    ReplaceFileContents(target, current ? &*current : nullptr, EncodeTable(table_));
    // The old file is only held against other games, which its closing releases.
}

void HighscoreFile::EnsureHighscoreFile() {
    if (FileExists(fileName_)) {
        return;
    }
    for (THighscoreEntry& entry : table_) {
        SetDefaultEntry(entry);
    }
    WriteHighscoreFile();
}

void HighscoreFile::EnterHighscore(std::int32_t points, HighscoreDialogs& dialogs) {
    if (points <= 0) {
        return;
    }
    ReadHighscoreFile();
    int place = PlaceFor(table_, points);
    if (place < 0) {
        return;
    }
    const std::string name = AskForName(dialogs);

    // Another game may have entered a score while the name was asked: the place is found again
    // in the table as it stands now, and held locked until the new table is written.
    const std::string target = FinalLinkTarget(fileName_);
    std::optional<HeldFile> current = OpenLockedForRewriteIfPresent(target);
    if (current) {
        ParseRecords(ReadHeld(*current).bytes, table_);
        place = PlaceFor(table_, points);
        if (place < 0) {
            return;
        }
    }
    for (int k = HighscorePlaces - 2; k >= place; --k) {
        CopyNameAndPoints(table_[k], table_[k + 1]);
    }
    SetNameBytes(table_[place], name);
    table_[place].Points = points;
    ReplaceFileContents(target, current ? &*current : nullptr, EncodeTable(table_));
}

}  // namespace duzuverezur
