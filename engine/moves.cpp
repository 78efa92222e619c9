/*
 * Applies a mouse release over a slot or a swivel to the board and reports the change as a
 * MoveResult. SlotReleased and SwivelReleased drop the release when no game runs or the code
 * decodes to nothing, then dispatch by button to one move helper. Slot and cell exchanges end in
 * EndCostingMove, which spends one of the counters' moves and decides the round. Turning a cell or
 * a swivel's arm costs nothing and never ends a round.
 */
#include "engine/moves.h"

#include <utility>

#include "engine/sound_cues.h"

namespace duzuverezur {

namespace {

// Runs after every exchange that was carried out. A win takes precedence over running out.
void EndCostingMove(const Board& board, GameCounters& counters, MoveResult& result) {
    // MovesLeft is compared with 0 only after this step, so a round started with N moves allows
    // exactly N exchanges.
    counters.MovesLeft -= 1;
    result.MoveCounted = true;
    if (AllSolved(board) == BoardSize * BoardSize) {
        result.Outcome = RoundOutcome::RoundWon;
    } else if (counters.MovesLeft == 0) {
        result.Outcome = RoundOutcome::RoundLost;
    }
}

void ExchangeSlot(Board& board, GameCounters& counters, SlotCode code, MoveResult& result) {
    const SlotCode partner = ValidField(code);
    // No partner: only the Fehler cue is set, so Kind stays NoMove, nothing is swapped and no move
    // is spent.
    if (partner == -1) {
        result.Cues = {CueFehler};
        return;
    }
    result.Kind = MoveKind::ExchangeSlot;
    result.Cues = {CueChange};
    std::swap(board.symbol(*DecodeSlot(code)), board.symbol(*DecodeSlot(partner)));
    result.ChangedSlots = {code, partner};
    EndCostingMove(board, counters, result);
}

void RotateCell(Board& board, SlotPosition slot, MoveResult& result) {
    result.Kind = MoveKind::RotateCell;
    result.Cues = {CueTurn};
    auto& cell = board.Symbols[slot.row][slot.column];
    // Each symbol moves on one side, and side 4's wraps to side 1: sides 1–4 holding A, B, C, D
    // end as D, A, B, C.
    const std::int32_t oldLeft = cell[4];
    cell[4] = cell[3];
    cell[3] = cell[2];
    cell[2] = cell[1];
    cell[1] = oldLeft;
    result.ChangedSlots = {MakeSlotCode(slot.row, slot.column, 1), MakeSlotCode(slot.row, slot.column, 2),
                           MakeSlotCode(slot.row, slot.column, 3), MakeSlotCode(slot.row, slot.column, 4)};
}

void ExchangeCells(Board& board, GameCounters& counters, SwivelPosition swivel, MoveResult& result) {
    result.Kind = MoveKind::ExchangeCells;
    const auto [upper, lower] = SwivelCells(board, swivel);
    result.ChangedSlots.reserve(8);
    // The two cells trade all four sides, each symbol keeping its side number.
    for (int side = 1; side <= 4; ++side) {
        std::swap(board.Symbols[upper.row][upper.column][side], board.Symbols[lower.row][lower.column][side]);
        result.ChangedSlots.push_back(MakeSlotCode(upper.row, upper.column, side));
        result.ChangedSlots.push_back(MakeSlotCode(lower.row, lower.column, side));
    }
    EndCostingMove(board, counters, result);
}

void ToggleSwivel(Board& board, SwivelCode code, SwivelPosition swivel, MoveResult& result) {
    result.Kind = MoveKind::ToggleSwivel;
    // Appended, not assigned: SwivelReleased already set the Change cue, which stays first.
    result.Cues.push_back(CueKlick);
    auto& diagonal = board.Diagonals[swivel.row][swivel.column];
    // Any value other than DiagonalRising turns into DiagonalRising.
    diagonal = diagonal == DiagonalRising ? DiagonalFalling : DiagonalRising;
    result.ChangedSwivel = code;
}

}  // namespace

MoveResult SlotReleased(Board& board, GameCounters& counters, SlotCode code, MouseButton button) {
    MoveResult result;
    const auto slot = DecodeSlot(code);
    if (!counters.GameRunning || !slot) {
        return result;
    }
    switch (button) {
        case MouseButton::Left: ExchangeSlot(board, counters, code, result); break;
        case MouseButton::Right: RotateCell(board, *slot, result); break;
        case MouseButton::Middle: break;
    }
    return result;
}

MoveResult SwivelReleased(Board& board, GameCounters& counters, SwivelCode code, MouseButton button) {
    MoveResult result;
    const auto swivel = DecodeSwivel(code);
    if (!counters.GameRunning || !swivel) {
        return result;
    }
    // Set before dispatch, so a left release keeps it as the only cue and a right one adds klick
    // behind it.
    result.Cues = {CueChange};
    switch (button) {
        case MouseButton::Left: ExchangeCells(board, counters, *swivel, result); break;
        case MouseButton::Right: ToggleSwivel(board, code, *swivel, result); break;
        case MouseButton::Middle: break;
    }
    return result;
}

}  // namespace duzuverezur
