#pragma once

#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/game_counters.h"

namespace duzuverezur {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class RoundOutcome { NoOutcome, RoundWon, RoundLost };

// The move a release carried out; NoMove when the board stayed as it was (a refused exchange,
// a middle button, a release while no game runs).
enum class MoveKind { NoMove, ExchangeSlot, RotateCell, ExchangeCells, ToggleSwivel };

struct MoveResult {
    MoveKind Kind = MoveKind::NoMove;
    std::vector<std::string_view> Cues;  // to be started in this order
    // Slots whose symbols moved: a pair for a slot exchange, the four sides 1–4 of a rotated
    // cell, or four pairs (upper cell's slot first) for a cell exchange.
    std::vector<SlotCode> ChangedSlots;
    SwivelCode ChangedSwivel = 0;  // 0 for none
    bool MoveCounted = false;
    RoundOutcome Outcome = RoundOutcome::NoOutcome;

    bool operator==(const MoveResult&) const = default;
};

// A mouse button released over a slot or a swivel picture. While no game runs, and for a code
// that names no slot (or no swivel), the result is empty and nothing changes.
MoveResult SlotReleased(Board& board, GameCounters& counters, SlotCode code, MouseButton button);
MoveResult SwivelReleased(Board& board, GameCounters& counters, SwivelCode code, MouseButton button);

}  // namespace duzuverezur
