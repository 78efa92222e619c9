#pragma once

#include <QString>

#include "engine/board.h"

namespace duzuverezur {

// What a sighted player reads off the board, in words: for screen readers.

// The pictogram's short name for symbol 1–16; "leer" for any other value (no deal yet).
QString PictogramName(std::int32_t symbol);

// Where the slot lies and what it shows, e.g. "Zeile 2, Spalte 3, oben: Fahrrad".
QString SlotName(const Board& board, SlotPosition slot);

// Which four cells the swivel joins and which way its arm runs, e.g. "Drehgelenk zwischen
// Zeile 1 und 2, Spalte 1 und 2, Arm von links oben nach rechts unten".
QString SwivelName(const Board& board, SwivelPosition swivel);

}  // namespace duzuverezur
