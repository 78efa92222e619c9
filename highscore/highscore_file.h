#pragma once

#include <cstdint>
#include <string>

#include "highscore/highscore_dialogs.h"
#include "highscore/highscore_entry.h"
#include "highscore/in_out_error.h"

namespace duzuverezur {

// The highscore file and the one table that mirrors it, shared by the entry and the dialog.
// Every failed file step raises InOutError, and none of these operations catches it.
class HighscoreFile {
public:
    explicit HighscoreFile(std::string fileName = "Highscore.hsf");

    HighscoreTable& table() { return table_; }
    const HighscoreTable& table() const { return table_; }
    const std::string& fileName() const { return fileName_; }

    // Reads the records into the places from the first on, at least one record even from an
    // empty file; places the file does not reach keep their content. Records behind the
    // fifth are ignored. The file is opened for reading and writing, and read under a shared
    // lock, so that it is never seen half rewritten in place.
    void ReadHighscoreFile();
    // Replaces the file with the five entries. Through a symbolic link, the file it leads to
    // is replaced and the link stays. The entries go to a temporary file beside it first,
    // which is synced and then renamed over it, so a failure leaves the old file as it was;
    // see ReplaceFileContents for the files that are rewritten in place instead.
    void WriteHighscoreFile();
    // Creates the file with five default entries, only when no file of that name exists.
    void EnsureHighscoreFile();
    // Enters a final score: reads the file, finds the place, asks for the name until the
    // player confirms it, then under an exclusive lock reads the file again, finds the place
    // anew in what another game may have written meanwhile, moves the lower entries down and
    // writes the file. A score of 0 or less returns at once, without touching the file.
    void EnterHighscore(std::int32_t points, HighscoreDialogs& dialogs);

private:
    std::string fileName_;
    HighscoreTable table_{};
};

}  // namespace duzuverezur
