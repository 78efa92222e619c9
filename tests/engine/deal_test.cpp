#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/deal.h"
#include "engine/game.h"
#include "tests/support/engine_fakes.h"

namespace duzuverezur {
namespace {

using testing::ScriptedRandom;

std::map<int, int> CountSymbols(const Board& board) {
    std::map<int, int> counts;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            for (int s = 1; s <= 4; ++s) ++counts[board.Symbols[r][c][s]];
    return counts;
}

TEST(DealBoard, PlacesSymbolsInOrderFourEachWhereTheDrawsPoint) {
    ScriptedRandom random;
    random.AppendEverySlotInOrder();
    Board board;
    DealBoard(board, random);

    EXPECT_EQ(random.left(), 0u);
    // Draw order is row, column, side: slot k of the walk gets symbol k/4 + 1.
    EXPECT_EQ(board.Symbols[1][1][1], 1);
    EXPECT_EQ(board.Symbols[1][1][4], 1);
    EXPECT_EQ(board.Symbols[1][2][1], 2);
    EXPECT_EQ(board.Symbols[2][1][1], 5);
    EXPECT_EQ(board.Symbols[4][4][4], 16);
    EXPECT_EQ(AllSolved(board), 16) << "a solved deal stands";
}

TEST(DealBoard, DiscardsAllThreeDrawsOfAnAttemptOnATakenSlot) {
    ScriptedRandom random({0, 0, 0,    // symbol 1 into (1,1,1)
                           0, 0, 0,    // taken: all three draws thrown away
                           2, 1, 3});  // symbol 1 into (3,2,4)
    // Fill the rest in walk order; slots already taken are simply retried.
    random.AppendEverySlotInOrder();
    Board board;
    DealBoard(board, random);

    EXPECT_EQ(board.Symbols[1][1][1], 1);
    EXPECT_EQ(board.Symbols[3][2][4], 1);
    EXPECT_EQ(board.Symbols[1][1][2], 1);  // the walk goes on with the third and fourth copy
    EXPECT_EQ(board.Symbols[1][1][3], 1);
    EXPECT_EQ(board.Symbols[1][1][4], 2);  // then symbol 2
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(random.taken, 3 * 67);
}

TEST(DealBoard, ClearsTheOldDealAndResetsEverySwivelToFalling) {
    Board board = testing::SolvedBoard();
    board.Diagonals[1][1] = DiagonalRising;
    board.Diagonals[3][3] = DiagonalRising;
    SeededRandom random;
    random.Seed(12345);
    DealBoard(board, random);

    const auto counts = CountSymbols(board);
    ASSERT_EQ(counts.size(), 16u);
    for (int symbol = 1; symbol <= 16; ++symbol) {
        EXPECT_EQ(counts.at(symbol), 4) << symbol;
    }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(board.Diagonals[r][c], DiagonalFalling);
}

TEST(SeededRandom, DrawsEveryValueZeroToThreeAndRepeatsForTheSameSeed) {
    SeededRandom a;
    SeededRandom b;
    a.Seed(4711);
    b.Seed(4711);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int draw = a.UniformZeroToThree();
        ASSERT_EQ(draw, b.UniformZeroToThree());
        ++seen[draw];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [value, count] : seen) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 3);
        EXPECT_GT(count, 850) << "draws far from uniform";
    }
}

// The generator is seeded once, by the program's start-up; the game flow draws every deal from
// where the last one left off and never seeds it again.
TEST(Game, DealsEveryRoundFromTheOneSeedingAndNeverSeedsAgain) {
    testing::RecordingHost host;
    testing::SeedRecordingRandom random;
    random.Seed(4711);
    Game game(host, random);
    std::vector<Board> deals;
    game.NewGame();
    deals.push_back(game.board());
    MoveResult result;
    for (std::int32_t move = 0; move < BudgetLeicht && result.Outcome == RoundOutcome::NoOutcome; ++move) {
        result = game.ClickSwivel(11, MouseButton::Left);  // exchanges cells, draws nothing
    }
    ASSERT_EQ(result.Outcome, RoundOutcome::RoundLost);  // and the game dealt again
    deals.push_back(game.board());
    game.NewGame();  // asks, and the host answers Yes
    deals.push_back(game.board());

    EXPECT_EQ(random.seeds, std::vector<std::uint32_t>{4711});
    SeededRandom reference;
    reference.Seed(4711);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        Board expected;
        DealBoard(expected, reference);
        EXPECT_EQ(deals[i], expected) << "deal " << i + 1;
    }
    EXPECT_NE(deals[0], deals[1]);
}

}  // namespace
}  // namespace duzuverezur
