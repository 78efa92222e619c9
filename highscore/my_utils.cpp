/*
 * Keeps the highscore table in memory and moves it to and from its file. Reading fills the places
 * record by record. Writing goes through a fresh temporary file that is renamed over the table's
 * file, and creating writes default entries only when no file exists. Entering a score reads the
 * file, finds the place, asks the dialogs for a confirmed name, shifts the lower entries down and
 * writes the table back.
 */
#include "my_utils.h"

#include <unistd.h>

#include <cerrno>

#include <utility>

#include "highscore_name_question.h"
#include "posix_file.h"

namespace duzuverezur {

namespace {

constexpr const char* EntryCaption = "Highscoreeintrag";
constexpr const char* EntryPrompt = "Bitte Name angeben";
constexpr int TemporaryNameAttempts = 100;

// The index of the place a score takes (0 for the first place), or -1 when it places nowhere.
int PlaceFor(const HighscoreTable& table, std::int32_t points) {
    for (int place = 0; place < HighscorePlaces; ++place) {
        // A tie takes the place: with 900, 500, 300 listed, 500 points get index 1 and push the
        // old 500 down.
        if (table[place].Points <= points) {
            return place;
        }
    }
    return -1;
}

// A fresh file beside `fileName`, so the rename over it stays within one file system.
std::pair<PosixFile, std::string> CreateTemporaryBeside(const std::string& fileName) {
    const std::string stem = fileName + ".tmp" + std::to_string(::getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        std::string name = stem + std::to_string(attempt);
        try {
            return {PosixFile::CreateNew(name), std::move(name)};
        } catch (const InOutError& error) {
            // EEXIST keeps its own number: a leftover of an earlier run, try the next name.
            if (error.number() != EEXIST || attempt + 1 == TemporaryNameAttempts) {
                throw;
            }
        }
    }
}

std::string AskForName(HighscoreDialogs& dialogs) {
    for (;;) {
        const std::string name = NameForEntry(dialogs.InputQuery(EntryCaption, EntryPrompt, ""));
        if (dialogs.MessageDlg(MessageType::Confirmation, NameQuestion(name), MessageButtons::YesNo) ==
            ModalResult::Yes) {
            return name;
        }
    }
}

}  // namespace

HighscoreFile::HighscoreFile(std::string fileName) : fileName_(std::move(fileName)) {}

void HighscoreFile::ReadHighscoreFile() {
    PosixFile file = PosixFile::OpenExisting(fileName_);
    int place = 0;
    // At least one record is read even at end of file, so an empty file raises
    // ReadBeyondEndOfFile, and so does a short record.
    do {
        RecordBytes record{};
        if (file.Read(record) < RecordSize) {
            throw InOutError(ReadBeyondEndOfFile);
        }
        table_.at(place) = DecodeEntry(record);
        ++place;
    } while (place < HighscorePlaces && !file.AtEnd());
    file.Close();
}

void HighscoreFile::WriteHighscoreFile() {
    auto [file, temporaryName] = CreateTemporaryBeside(fileName_);
    try {
        file.SetModeOf(fileName_);
        for (const THighscoreEntry& entry : table_) {
            file.Write(EncodeEntry(entry));
        }
        file.Sync();
        file.Close();
        RenameFile(temporaryName, fileName_);
    } catch (...) {
        // Any failure, the rename included, removes the temporary file before the error goes on,
        // so the old file stays as it was.
        RemoveLeftover(temporaryName);
        throw;
    }
    // This comes after the rename, so that the new directory entry also reaches the disk.
    SyncDirectoryOf(fileName_);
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
    const int place = PlaceFor(table_, points);
    if (place < 0) {
        return;
    }
    const std::string name = AskForName(dialogs);
    // The loop runs from the bottom up, so each entry is copied before it is overwritten, and the
    // last place falls off.
    for (int k = HighscorePlaces - 2; k >= place; --k) {
        CopyNameAndPoints(table_[k], table_[k + 1]);
    }
    SetNameBytes(table_[place], name);
    table_[place].Points = points;
    WriteHighscoreFile();
}

}  // namespace duzuverezur
