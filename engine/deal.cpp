#include "engine/deal.h"

namespace duzuverezur {

void DealBoard(Board& board, RandomSource& random) {
    for (auto& row : board.Symbols.items) {
        for (auto& cell : row.items) {
            cell.items.fill(-1);
        }
    }
    for (std::int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        int placed = 0;
        while (placed < CopiesPerSymbol) {
            // All three numbers are drawn on every attempt, and all three are thrown away
            // when the slot is taken: the order of draws is part of the deal.
            const int row = random.UniformZeroToThree() + 1;
            const int column = random.UniformZeroToThree() + 1;
            const int side = random.UniformZeroToThree() + 1;
            auto& slot = board.Symbols[row][column][side];
            if (slot == -1) {
                slot = symbol;
                ++placed;
            }
        }
    }
    for (auto& row : board.Diagonals.items) {
        row.items.fill(DiagonalFalling);
    }
}

}  // namespace duzuverezur
