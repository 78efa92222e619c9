/*
 * Tests the release handlers SlotReleased and SwivelReleased directly on a board and counters,
 * without a host. Each returns a MoveResult that holds the kind of move, the sound cues, the slots
 * or swivel changed, whether a move was counted, and the round's outcome. Left on a slot exchanges
 * it with its partner, right turns its cell, left on a swivel trades two whole cells and right
 * flips the swivel. Only exchanges cost a move, and a release acts only while a game runs and the
 * code names a slot or swivel.
 */
#include <gtest/gtest.h>

#include "engine/moves.h"
#include "tests/support/engine_fakes.h"

namespace duzuverezur {
namespace {

using Cues = std::vector<std::string_view>;
using Slots = std::vector<SlotCode>;

// A running game on the solved board, with cell (2,1) written as four distinct symbols so
// that rotations and exchanges show where each symbol went.
class MovesTest : public ::testing::Test {
protected:
    // On the solved board cell (r,c) holds (r-1)*4 + c, so (1,2) holds 2 and (2,2) holds 6.
    void SetUp() override {
        board = testing::SolvedBoard();
        auto& cell = board.Symbols[2][1];
        cell[1] = 5;   // top
        cell[2] = 13;  // right
        cell[3] = 9;   // bottom
        cell[4] = 1;   // left
        // Without GameRunning every release returns an empty result. With ten moves left no single
        // move here can run the budget out.
        counters.GameRunning = true;
        counters.MovesLeft = 10;
    }

    MoveResult Slot(SlotCode code, MouseButton button) { return SlotReleased(board, counters, code, button); }
    MoveResult Swivel(SwivelCode code, MouseButton button) { return SwivelReleased(board, counters, code, button); }

    Board board;
    GameCounters counters;
};

TEST_F(MovesTest, LeftOnASlotExchangesItWithItsPartnerForOneMove) {
    // 212 is the right side of (2,1), holding 13, and its partner 224 is the left side of (2,2),
    // holding 6; the two symbols trade places.
    const MoveResult result = Slot(212, MouseButton::Left);
    EXPECT_EQ(result.Kind, MoveKind::ExchangeSlot);
    EXPECT_EQ(result.Cues, Cues{"Change"});
    EXPECT_EQ(result.ChangedSlots, (Slots{212, 224}));
    EXPECT_TRUE(result.MoveCounted);
    EXPECT_EQ(counters.MovesLeft, 9);
    EXPECT_EQ(board.Symbols[2][1][2], 6);
    EXPECT_EQ(board.Symbols[2][2][4], 13);
    EXPECT_EQ(result.Outcome, RoundOutcome::NoOutcome);

    // The partner's side performs the same exchange, listed from where the click was.
    const MoveResult back = Slot(224, MouseButton::Left);
    EXPECT_EQ(back.ChangedSlots, (Slots{224, 212}));
    EXPECT_EQ(board.Symbols[2][1][2], 13);
}

TEST_F(MovesTest, ExchangingTwoEqualSymbolsStillCostsAMove) {
    // The exchange moves two equal symbols, so the board stays the same, yet the move is still
    // counted.
    board.Symbols[1][1][2] = 2;  // the same symbol as its partner 124
    const MoveResult result = Slot(112, MouseButton::Left);
    EXPECT_TRUE(result.MoveCounted);
    EXPECT_EQ(result.ChangedSlots, (Slots{112, 124}));
    EXPECT_EQ(counters.MovesLeft, 9);
}

TEST_F(MovesTest, LeftOnABorderSlotIsRefusedForFree) {
    const Board before = board;
    for (const SlotCode border : {111, 142, 443, 414}) {
        const MoveResult result = Slot(border, MouseButton::Left);
        EXPECT_EQ(result.Cues, Cues{"Fehler"}) << border;
        EXPECT_EQ(result.Kind, MoveKind::NoMove);
        EXPECT_TRUE(result.ChangedSlots.empty());
        EXPECT_FALSE(result.MoveCounted);
        EXPECT_EQ(result.Outcome, RoundOutcome::NoOutcome);
    }
    EXPECT_EQ(board, before);
    EXPECT_EQ(counters.MovesLeft, 10);
}

TEST_F(MovesTest, RightOnASlotTurnsItsCellClockwiseForFree) {
    // Turning clockwise moves each symbol on by one side, and the changed list holds all four
    // sides of the cell in side order.
    const MoveResult result = Slot(213, MouseButton::Right);
    EXPECT_EQ(result.Kind, MoveKind::RotateCell);
    EXPECT_EQ(result.Cues, Cues{"Turn"});
    EXPECT_EQ(result.ChangedSlots, (Slots{211, 212, 213, 214}));
    EXPECT_FALSE(result.MoveCounted);
    const auto& cell = board.Symbols[2][1];
    EXPECT_EQ(cell[1], 1);   // new top = old left
    EXPECT_EQ(cell[2], 5);   // new right = old top
    EXPECT_EQ(cell[3], 13);  // new bottom = old right
    EXPECT_EQ(cell[4], 9);   // new left = old bottom
    EXPECT_EQ(counters.MovesLeft, 10);
}

TEST_F(MovesTest, FourTurnsRestoreACellAndABorderSlotTurnsItsCellToo) {
    const Board before = board;
    for (int i = 0; i < 4; ++i) {
        // Sides are 5, 13, 9, 1; each turn moves them one place, and after four they are back
        // where they started.
        Slot(214, MouseButton::Right);  // a border slot
    }
    EXPECT_EQ(board, before);
    EXPECT_EQ(counters.MovesLeft, 10);
}

TEST_F(MovesTest, MiddleOnASlotDoesNothingAtAll) {
    const Board before = board;
    // An empty MoveResult: no kind, no cues, no change, and nothing counted.
    EXPECT_EQ(Slot(212, MouseButton::Middle), MoveResult{});
    EXPECT_EQ(board, before);
}

TEST_F(MovesTest, RightOnASwivelTogglesItsDiagonalWithChangeThenKlick) {
    // The diagonal goes from DiagonalFalling to DiagonalRising and back. No symbol moves, so only
    // the swivel is reported.
    const MoveResult first = Swivel(22, MouseButton::Right);
    EXPECT_EQ(first.Kind, MoveKind::ToggleSwivel);
    EXPECT_EQ(first.Cues, (Cues{"Change", "klick"}));
    EXPECT_EQ(first.ChangedSwivel, 22);
    EXPECT_TRUE(first.ChangedSlots.empty());
    EXPECT_FALSE(first.MoveCounted);
    EXPECT_EQ(board.Diagonals[2][2], DiagonalRising);
    const MoveResult second = Swivel(22, MouseButton::Right);
    EXPECT_EQ(second.Cues, (Cues{"Change", "klick"}));
    EXPECT_EQ(board.Diagonals[2][2], DiagonalFalling);
    EXPECT_EQ(counters.MovesLeft, 10);
}

TEST_F(MovesTest, MiddleOnASwivelOnlySaysChange) {
    const Board before = board;
    const MoveResult result = Swivel(11, MouseButton::Middle);
    EXPECT_EQ(result.Cues, Cues{"Change"});
    EXPECT_EQ(result.Kind, MoveKind::NoMove);
    EXPECT_TRUE(result.ChangedSlots.empty());
    // Zero here means no swivel changed.
    EXPECT_EQ(result.ChangedSwivel, 0);
    EXPECT_FALSE(result.MoveCounted);
    EXPECT_EQ(board, before);
}

// The raw diagonal value of the swivel, and the two cells it trades.
struct CellExchangeCase {
    SwivelCode swivel;
    std::int32_t diagonal;
    SlotPosition upper;  // side unused
    SlotPosition lower;
};

class CellExchangeTest : public ::testing::TestWithParam<CellExchangeCase> {};

TEST_P(CellExchangeTest, LeftOnASwivelTradesTheTwoCellsOfItsDiagonalWhole) {
    const auto [swivel, diagonal, upper, lower] = GetParam();
    Board board = testing::SolvedBoard();
    // Give the upper cell distinct sides so that a turned cell would show.
    for (int s = 1; s <= 4; ++s) board.Symbols[upper.row][upper.column][s] = 16 + s;
    // The tens digit is the row and the units digit the column, so swivel 23 sits at
    // Diagonals[2][3].
    board.Diagonals[swivel / 10][swivel % 10] = diagonal;
    const Board before = board;
    GameCounters counters;
    counters.GameRunning = true;
    counters.MovesLeft = 5;

    const MoveResult result = SwivelReleased(board, counters, swivel, MouseButton::Left);

    EXPECT_EQ(result.Kind, MoveKind::ExchangeCells);
    EXPECT_EQ(result.Cues, Cues{"Change"});
    Slots expected;
    for (int s = 1; s <= 4; ++s) {
        // The changed list alternates the two cells side by side, and each side keeps its index,
        // so the cells trade whole without turning.
        expected.push_back(MakeSlotCode(upper.row, upper.column, s));
        expected.push_back(MakeSlotCode(lower.row, lower.column, s));
        EXPECT_EQ(board.Symbols[upper.row][upper.column][s], before.Symbols[lower.row][lower.column][s]);
        EXPECT_EQ(board.Symbols[lower.row][lower.column][s], before.Symbols[upper.row][upper.column][s]);
    }
    EXPECT_EQ(result.ChangedSlots, expected);
    EXPECT_TRUE(result.MoveCounted);
    EXPECT_EQ(counters.MovesLeft, 4);
}

// Swivel (r,c) sits where cells (r,c), (r,c+1), (r+1,c) and (r+1,c+1) meet. Diagonal 1 trades
// (r,c+1) with (r+1,c), and diagonal 2 trades (r,c) with (r+1,c+1). For example, swivel 12 with
// diagonal 1 trades (1,3) with (2,2).
INSTANTIATE_TEST_SUITE_P(
    EverySwivel, CellExchangeTest,
    ::testing::Values(CellExchangeCase{11, 1, {1, 2, 0}, {2, 1, 0}}, CellExchangeCase{11, 2, {1, 1, 0}, {2, 2, 0}},
                      CellExchangeCase{12, 1, {1, 3, 0}, {2, 2, 0}}, CellExchangeCase{12, 2, {1, 2, 0}, {2, 3, 0}},
                      CellExchangeCase{13, 1, {1, 4, 0}, {2, 3, 0}}, CellExchangeCase{13, 2, {1, 3, 0}, {2, 4, 0}},
                      CellExchangeCase{21, 1, {2, 2, 0}, {3, 1, 0}}, CellExchangeCase{21, 2, {2, 1, 0}, {3, 2, 0}},
                      CellExchangeCase{22, 1, {2, 3, 0}, {3, 2, 0}}, CellExchangeCase{22, 2, {2, 2, 0}, {3, 3, 0}},
                      CellExchangeCase{23, 1, {2, 4, 0}, {3, 3, 0}}, CellExchangeCase{23, 2, {2, 3, 0}, {3, 4, 0}},
                      CellExchangeCase{31, 1, {3, 2, 0}, {4, 1, 0}}, CellExchangeCase{31, 2, {3, 1, 0}, {4, 2, 0}},
                      CellExchangeCase{32, 1, {3, 3, 0}, {4, 2, 0}}, CellExchangeCase{32, 2, {3, 2, 0}, {4, 3, 0}},
                      CellExchangeCase{33, 1, {3, 4, 0}, {4, 3, 0}}, CellExchangeCase{33, 2, {3, 3, 0}, {4, 4, 0}}),
    [](const auto& info) {
        // For example Swivel12Diagonal1.
        return "Swivel" + std::to_string(info.param.swivel) + "Diagonal" + std::to_string(info.param.diagonal);
    });

TEST(EndOfMove, SolvingWithTheLastMoveWinsAndRunningOutWithoutSolvingLoses) {
    Board board = testing::SolvedBoard();
    std::swap(board.Symbols[1][1][2], board.Symbols[1][2][4]);  // one exchange from solved
    GameCounters counters;
    counters.GameRunning = true;
    counters.MovesLeft = 1;
    // The last move solves the board, so the round is won with 0 left.
    EXPECT_EQ(SlotReleased(board, counters, 112, MouseButton::Left).Outcome, RoundOutcome::RoundWon);
    EXPECT_EQ(counters.MovesLeft, 0);

    counters.MovesLeft = 1;  // now unsolve it with the last move
    // Undoing the exchange with the last move leaves a broken pair and no moves, so the round is
    // lost.
    EXPECT_EQ(SlotReleased(board, counters, 112, MouseButton::Left).Outcome, RoundOutcome::RoundLost);

    counters.MovesLeft = 2;
    // The board is checked as soon as it is solved, so a win does not wait for the budget to run
    // out.
    EXPECT_EQ(SlotReleased(board, counters, 112, MouseButton::Left).Outcome, RoundOutcome::RoundWon);
    EXPECT_EQ(counters.MovesLeft, 1);

    counters.MovesLeft = 2;
    EXPECT_EQ(SwivelReleased(board, counters, 11, MouseButton::Left).Outcome, RoundOutcome::RoundWon)
        << "a cell exchange keeps every cell solved";
    EXPECT_EQ(SwivelReleased(board, counters, 11, MouseButton::Left).Outcome, RoundOutcome::RoundWon)
        << "even with the last move";
}

TEST(Gate, NoReleaseActsWhileNoGameRunsOrOnACodeThatNamesNothing) {
    Board board = testing::SolvedBoard();
    const Board before = board;
    GameCounters counters;
    counters.MovesLeft = 5;
    for (const auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        // With no game running every button is ignored, even on valid codes.
        EXPECT_EQ(SlotReleased(board, counters, 212, button), MoveResult{});
        EXPECT_EQ(SwivelReleased(board, counters, 22, button), MoveResult{});
    }
    counters.GameRunning = true;
    for (const auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        // These cover side 0, side 5, column 5, a negative code and a two-digit code.
        for (const int code : {0, 115, 450, -1, 22}) {
            EXPECT_EQ(SlotReleased(board, counters, code, button), MoveResult{}) << code;
        }
        // These cover swivel column 4, row 4, a three-digit code and a negative code.
        for (const int code : {0, 14, 41, 212, -11}) {
            EXPECT_EQ(SwivelReleased(board, counters, code, button), MoveResult{}) << code;
        }
    }
    // None of the ignored releases touched the board or the count.
    EXPECT_EQ(board, before);
    EXPECT_EQ(counters.MovesLeft, 5);
}

}  // namespace
}  // namespace duzuverezur
