#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/one_based.h"

namespace duzuverezur {

// A slot is named row*100 + column*10 + side (111 … 444); sides are 1 top, 2 right,
// 3 bottom, 4 left. A swivel is named row*10 + column (11 … 33). The codes are also the
// names and Tags of the board's pictures.
using SlotCode = std::int32_t;
using SwivelCode = std::int32_t;

inline constexpr int BoardSize = 4;
inline constexpr int SwivelRows = 3;
inline constexpr int SymbolCount = 16;
inline constexpr int CopiesPerSymbol = 4;

inline constexpr std::int32_t DiagonalRising = 1;   // links (r, c+1) with (r+1, c)
inline constexpr std::int32_t DiagonalFalling = 2;  // links (r, c) with (r+1, c+1)

struct SlotPosition {
    int row;
    int column;
    int side;
    bool operator==(const SlotPosition&) const = default;
};

struct SwivelPosition {
    int row;
    int column;
    bool operator==(const SwivelPosition&) const = default;
};

struct CellPosition {
    int row;
    int column;
    bool operator==(const CellPosition&) const = default;
};

constexpr SlotCode MakeSlotCode(int row, int column, int side) { return row * 100 + column * 10 + side; }
constexpr SwivelCode MakeSwivelCode(int row, int column) { return row * 10 + column; }

// Decoding accepts only the 64 slot codes and the 9 swivel codes.
std::optional<SlotPosition> DecodeSlot(SlotCode code);
std::optional<SwivelPosition> DecodeSwivel(SwivelCode code);

struct Board {
    // Symbol 1–16 per slot during play, -1 while a deal is in progress, 0 before the first deal.
    OneBased<OneBased<OneBased<std::int32_t, 4>, BoardSize>, BoardSize> Symbols;
    // DiagonalRising or DiagonalFalling per swivel during play, 0 before the first deal.
    OneBased<OneBased<std::int32_t, SwivelRows>, SwivelRows> Diagonals;

    std::int32_t& symbol(SlotPosition p) { return Symbols[p.row][p.column][p.side]; }
    std::int32_t symbol(SlotPosition p) const { return Symbols[p.row][p.column][p.side]; }

    bool operator==(const Board&) const = default;
};

// Returns the partner slot: the facing slot on the neighbouring cell, or -1 for a border slot
// or a code that names no slot. Despite its name it is no yes/no check.
SlotCode ValidField(SlotCode code);

// The two cells a swivel's arm joins under its present diagonal, the upper one first: the
// cells a left click on it exchanges.
std::array<CellPosition, 2> SwivelCells(const Board& board, SwivelPosition swivel);

// Whether the cell's four slots hold equal values (also the four zeros before the first deal).
bool CellSolved(const Board& board, CellPosition cell);

// Returns a count, not a flag: the number of cells (0–16) whose four slots hold equal values.
// The round is won at 16; the all-zero board before the first deal counts 16 as well.
std::int32_t AllSolved(const Board& board);

}  // namespace duzuverezur
