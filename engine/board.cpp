/*
 * Decodes slot and swivel codes and builds on them a slot's partner across a cell edge, the two
 * cells a swivel joins, and the count of solved cells; SwivelCells and CellSolved expect positions
 * already in range.
 */
#include "engine/board.h"

namespace duzuverezur {

namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<SlotPosition> DecodeSlot(SlotCode code) {
    const SlotPosition p{code / 100, (code % 100) / 10, code % 10};
    // The code range alone passes values such as 150, which splits into column 5 and side 0; the
    // per-digit checks reject those.
    if (code < 111 || code > 444 || !InRange(p.row, 1, 4) || !InRange(p.column, 1, 4) || !InRange(p.side, 1, 4)) {
        return std::nullopt;
    }
    return p;
}

std::optional<SwivelPosition> DecodeSwivel(SwivelCode code) {
    const SwivelPosition p{code / 10, code % 10};
    if (code < 11 || code > 33 || !InRange(p.row, 1, 3) || !InRange(p.column, 1, 3)) {
        return std::nullopt;
    }
    return p;
}

SlotCode ValidField(SlotCode code) {
    const auto slot = DecodeSlot(code);
    if (!slot) {
        return -1;
    }
    const auto [r, c, s] = *slot;
    // Each side pairs with the opposite side of the neighbour it faces: 232 pairs with 244, and a
    // right slot in column 4 gets -1.
    switch (s) {
        case 2: return c < 4 ? MakeSlotCode(r, c + 1, 4) : -1;
        case 4: return c > 1 ? MakeSlotCode(r, c - 1, 2) : -1;
        case 3: return r < 4 ? MakeSlotCode(r + 1, c, 1) : -1;
        case 1: return r > 1 ? MakeSlotCode(r - 1, c, 3) : -1;
        default: return -1;
    }
}

std::array<CellPosition, 2> SwivelCells(const Board& board, SwivelPosition swivel) {
    const auto [r, c] = swivel;
    // Rising at swivel 12 gives cells (1,3) and (2,2); falling gives (1,2) and (2,3).
    if (board.Diagonals[r][c] == DiagonalRising) {
        return {CellPosition{r, c + 1}, CellPosition{r + 1, c}};
    }
    return {CellPosition{r, c}, CellPosition{r + 1, c + 1}};
}

bool CellSolved(const Board& board, CellPosition cell) {
    const auto& slots = board.Symbols[cell.row][cell.column];
    return slots[1] == slots[2] && slots[1] == slots[3] && slots[1] == slots[4];
}

std::int32_t AllSolved(const Board& board) {
    std::int32_t solved = 0;
    for (int r = 1; r <= BoardSize; ++r) {
        for (int c = 1; c <= BoardSize; ++c) {
            if (CellSolved(board, {r, c})) {
                ++solved;
            }
        }
    }
    return solved;
}

}  // namespace duzuverezur
