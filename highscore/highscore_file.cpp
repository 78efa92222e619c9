#include "highscore/highscore_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "highscore/file_lock.h"
#include "highscore/file_replacement.h"
#include "highscore/highscore_name_question.h"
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

// Reads from the file's current position into the places from the first on, at least one record.
void ReadRecords(PosixFile& file, HighscoreTable& table) {
    int place = 0;
    do {
        RecordBytes record{};
        if (file.Read(record) < RecordSize) {
            throw InOutError(ReadBeyondEndOfFile);
        }
        table.at(place) = DecodeEntry(record);
        ++place;
    } while (place < HighscorePlaces && !file.AtEnd());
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
    PosixFile file = OpenLocked(fileName_, LockKind::Shared);
    ReadRecords(file, table_);
    file.Close();
}

void HighscoreFile::WriteHighscoreFile() {
    const std::string target = FinalLinkTarget(fileName_);
    std::optional<PosixFile> current = OpenLockedForRewriteIfPresent(target);
    ReplaceFileContents(target, current ? &*current : nullptr, EncodeTable(table_));
    // The old file is only held for its lock, which its closing releases.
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
    std::optional<PosixFile> current = OpenLockedForRewriteIfPresent(target);
    if (current) {
        ReadRecords(*current, table_);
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
