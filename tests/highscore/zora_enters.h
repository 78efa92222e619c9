#pragma once

#include <string>

#include "highscore/highscore_file.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/highscore/scripted_dialogs.h"

namespace duzuverezur::testing {

// A full table, and the same table after "Zora" has entered 100 points on the first place.
inline const std::string FiveEntries =
    Record("Anna", 70) + Record("Bert", 60) + Record("Cleo", 50) + Record("Dora", 40) + Record("Emil", 30);
inline const std::string FiveEntriesAfterZora =
    Record("Zora", 100) + Record("Anna", 70) + Record("Bert", 60) + Record("Cleo", 50) + Record("Dora", 40);

inline void ZoraEnters(HighscoreFile& highscores) {
    ScriptedDialogs dialogs;
    dialogs.names = {"Zora"};
    dialogs.answers = {DialogAnswer::Yes};
    highscores.EnterHighscore(100, dialogs);
}

}  // namespace duzuverezur::testing
