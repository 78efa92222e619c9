#pragma once

#include "highscore/highscore_entry.h"

namespace duzuverezur::testing {

// The two tables the crash-safety writer alternates between. They differ in every record, in
// the names, the bytes behind them and the points, so a file mixed from both shows.
inline HighscoreTable CrashTable(int version) {
    HighscoreTable table{};
    for (int place = 0; place < HighscorePlaces; ++place) {
        THighscoreEntry& entry = table[place];
        entry.nameCharacters.fill(static_cast<std::uint8_t>(version == 0 ? 0x11 + place : 0xE1 + place));
        SetNameBytes(entry, version == 0 ? "Alte Tabelle" : "Neue Tabelle mit einem l\xE4ngeren Namen");
        entry.Points = (version == 0 ? 1000 : 7000) - 100 * place;
    }
    return table;
}

}  // namespace duzuverezur::testing
