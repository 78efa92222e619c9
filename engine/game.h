#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/game_counters.h"
#include "engine/game_host.h"
#include "engine/moves.h"
#include "engine/random_source.h"

namespace duzuverezur {

// The one game of a program run: the board, the counters, and the flow of rounds, points and
// lives around them. Every visible effect goes through the host.
class Game {
public:
    Game(GameHost& host, RandomSource& random) : host_(host), random_(random) {}

    const Board& board() const { return board_; }
    const GameCounters& counters() const { return counters_; }

    // Start-up sets the budget without touching the menu, which already marks Leicht.
    void SetMoveBudget(std::int32_t budget) { counters_.MoveBudget = budget; }

    // A click on the board, with everything that follows it, in this order: the cues, the
    // changed pictures, the new moves counter after a costing move, then Gewonnen or Vergeigt
    // when the round ended. The move itself is SlotReleased or SwivelReleased; its result is
    // returned once all of that has run.
    MoveResult ClickSlot(SlotCode code, MouseButton button);
    MoveResult ClickSwivel(SwivelCode code, MouseButton button);

    void NewGame();
    void SetDifficulty(std::int32_t budget);
    void Gewonnen();
    void Vergeigt();
    void SetPuzzle();

private:
    MoveResult FollowMove(MoveResult result);

    GameHost& host_;
    RandomSource& random_;
    Board board_;
    GameCounters counters_;
};

// Points per round, by move budget.
struct Scoring {
    std::int32_t winBonus;
    std::int32_t perMoveLeft;
    std::int32_t perSolvedCell;
};
Scoring ScoringFor(std::int32_t budget);

}  // namespace duzuverezur
