#pragma once

#include "engine/board.h"
#include "engine/random_source.h"

namespace duzuverezur {

// Deals a new puzzle: every symbol 1–16 four times into random free slots, by retry, and
// every swivel back to falling. The result is never examined: a solved cell stands.
void DealBoard(Board& board, RandomSource& random);

}  // namespace duzuverezur
