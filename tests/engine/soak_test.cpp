// A million random releases through the game, which runs each round's end itself: now and then
// the player starts a new game or changes the difficulty, and every question is answered at
// random. After every step the board and the
// counters must still be a position the game can be in.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>

#include "engine/game.h"
#include "tests/support/engine_fakes.h"

namespace duzuverezur {
namespace {

constexpr int Releases = 1'000'000;
constexpr std::uint32_t Seed = 20240611;

// Deals either at random or, now and then, solved (walking every slot in order), so that
// rounds are won as well as lost. The host switches it just before each deal.
class SoakRandom final : public RandomSource {
public:
    explicit SoakRandom(std::uint32_t seed) : engine_(seed) {}
    void Seed(std::uint32_t) override {}
    int UniformZeroToThree() override {
        if (solvedDeal_) {
            // row, column and side of slot number walk_ / 3, slot after slot
            const int slot = walk_ / 3;
            const int which = walk_ % 3;
            walk_ = (walk_ + 1) % (64 * 3);
            return which == 0 ? slot / 16 : which == 1 ? (slot / 4) % 4 : slot % 4;
        }
        return static_cast<int>(engine_() % 4);
    }
    void NextDeal(bool solved) {
        solvedDeal_ = solved;
        walk_ = 0;
    }
    std::mt19937& engine() { return engine_; }

private:
    std::mt19937 engine_;
    bool solvedDeal_ = false;
    int walk_ = 0;
};

// The position right after a move, before the round's end deals again.
struct AfterMove {
    GameCounters counters;
    Board board;
};

// Records only what the checks need: whether a new game began, a game ended, a deal came, and
// the position a move left.
class SoakHost final : public testing::QuietHost {
public:
    explicit SoakHost(SoakRandom& random) : random_(random) {}

    void ShowMovesLeft(std::int32_t) override {
        // The game shows the new budget right before it deals (and the count after every costing
        // move): the last choice before a deal is the one it deals with.
        random_.NextDeal(random_.engine()() % 8 == 0);
    }
    void ShowLives(std::int32_t lives) override {
        if (lives == LivesPerGame) ++gamesStarted;
    }
    void ShowBoard() override { ++deals; }
    void ShowMove(const MoveResult&) override { afterMove = AfterMove{game->counters(), game->board()}; }
    // One question in four is answered Yes; the others No, by the button, Escape or closing the box.
    DialogAnswer AskQuestion(MessageType, const std::string&) override {
        return random_.engine()() % 4 == 0 ? DialogAnswer::Yes : DialogAnswer::No;
    }
    void GameOver(std::int32_t score) override {
        ++gamesOver;
        lastFinalScore = score;
    }

    int gamesStarted = 0;
    int gamesOver = 0;
    long deals = 0;
    std::int32_t lastFinalScore = 0;
    const Game* game = nullptr;
    std::optional<AfterMove> afterMove;

private:
    SoakRandom& random_;
};

// Empty when the position is one the game can be in; otherwise what is wrong with it.
std::string CheckPosition(const Game& game) {
    const Board& board = game.board();
    const GameCounters& counters = game.counters();
    std::ostringstream problem;
    std::array<int, SymbolCount + 1> copies{};
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c)
            for (int s = 1; s <= 4; ++s) {
                const std::int32_t symbol = board.Symbols[r][c][s];
                if (symbol < 1 || symbol > SymbolCount) {
                    problem << "slot " << MakeSlotCode(r, c, s) << " holds " << symbol << "; ";
                } else {
                    ++copies[symbol];
                }
            }
    for (int symbol = 1; symbol <= SymbolCount; ++symbol)
        if (copies[symbol] != CopiesPerSymbol)
            problem << "symbol " << symbol << " lies in " << copies[symbol] << " slots; ";
    for (int r = 1; r <= SwivelRows; ++r)
        for (int c = 1; c <= SwivelRows; ++c) {
            const std::int32_t d = board.Diagonals[r][c];
            if (d != DiagonalRising && d != DiagonalFalling)
                problem << "swivel " << MakeSwivelCode(r, c) << " is " << d << "; ";
        }
    if (counters.MoveBudget != BudgetLeicht && counters.MoveBudget != BudgetMittel &&
        counters.MoveBudget != BudgetSchwer)
        problem << "budget " << counters.MoveBudget << "; ";
    if (counters.GameRunning) {
        if (counters.MovesLeft < 1 || counters.MovesLeft > counters.MoveBudget)
            problem << "moves left " << counters.MovesLeft << " of " << counters.MoveBudget << "; ";
        if (counters.Lives < 1 || counters.Lives > LivesPerGame) problem << "lives " << counters.Lives << "; ";
    }
    return problem.str();
}

// Mostly codes of real slots and swivels, but also codes that name nothing: zero, negatives,
// the gaps inside the ranges (105, 150, 205, 119 ...) and numbers far outside them.
std::int32_t RandomSlotCode(std::mt19937& engine) {
    switch (engine() % 8) {
        case 0: return static_cast<std::int32_t>(engine() % 600) - 50;
        case 1: return static_cast<std::int32_t>(engine());
        default: return MakeSlotCode(1 + engine() % 4, 1 + engine() % 4, 1 + engine() % 4);
    }
}

std::int32_t RandomSwivelCode(std::mt19937& engine) {
    switch (engine() % 8) {
        case 0: return static_cast<std::int32_t>(engine() % 60) - 10;
        case 1: return static_cast<std::int32_t>(engine());
        default: return MakeSwivelCode(1 + engine() % 3, 1 + engine() % 3);
    }
}

TEST(SoakTest, AMillionRandomReleasesKeepEveryPositionPlayable) {
    SoakRandom random(Seed);
    SoakHost host(random);
    Game game(host, random);
    host.game = &game;
    std::mt19937& pick = random.engine();
    game.SetMoveBudget(BudgetLeicht);
    game.NewGame();
    ASSERT_EQ(CheckPosition(game), "");

    std::int32_t lastScore = 0;
    int wins = 0;
    int losses = 0;
    int refusedQuestions = 0;
    for (int step = 0; step < Releases; ++step) {
        const int startedBefore = host.gamesStarted;
        const GameCounters before = game.counters();
        const Board boardBefore = game.board();

        // The player's own commands, now and then; the questions they ask are answered at random.
        const auto command = pick() % 4096;
        if (command == 0) {
            game.NewGame();
        } else if (command == 1) {
            static constexpr std::int32_t budgets[] = {BudgetLeicht, BudgetMittel, BudgetSchwer};
            game.SetDifficulty(budgets[pick() % 3]);
        }
        if (command <= 1) {
            if (host.gamesStarted == startedBefore && before.GameRunning) {
                ++refusedQuestions;
                ASSERT_EQ(game.counters(), before) << "a refused question changed the counters at step " << step;
                ASSERT_TRUE(game.board() == boardBefore) << "a refused question changed the board at step " << step;
            }
        } else if (!game.counters().GameRunning) {
            if (pick() % 2 == 0) {
                game.NewGame();  // after a lost game the player starts the next one
            } else {
                // A lost game ignores the board, swivels included.
                const auto button = static_cast<MouseButton>(pick() % 3);
                const MoveResult result = pick() % 2 ? game.ClickSwivel(RandomSwivelCode(pick), button)
                                                     : game.ClickSlot(RandomSlotCode(pick), button);
                ASSERT_TRUE(result == MoveResult{}) << "a release after the game was lost had an effect";
                ASSERT_EQ(game.counters(), before);
                ASSERT_TRUE(game.board() == boardBefore);
            }
        } else {
            const auto button = static_cast<MouseButton>(pick() % 3);
            const bool onSwivel = pick() % 3 == 0;
            const std::int32_t code = onSwivel ? RandomSwivelCode(pick) : RandomSlotCode(pick);
            host.afterMove.reset();
            const MoveResult result = onSwivel ? game.ClickSwivel(code, button) : game.ClickSlot(code, button);
            ASSERT_EQ(host.afterMove.has_value(), result.Kind != MoveKind::NoMove) << "at step " << step;
            // A release that moved nothing ends no round, so the game is still where it left it.
            const AfterMove moved = host.afterMove.value_or(AfterMove{game.counters(), game.board()});
            const GameCounters& after = moved.counters;
            const bool names = onSwivel ? DecodeSwivel(code).has_value() : DecodeSlot(code).has_value();
            if (!names) {
                ASSERT_TRUE(result == MoveResult{}) << "code " << code << " names nothing but had an effect";
                ASSERT_TRUE(moved.board == boardBefore) << "code " << code << " names nothing but changed the board";
            }
            ASSERT_EQ(after.MovesLeft, before.MovesLeft - (result.MoveCounted ? 1 : 0)) << "at step " << step;
            if (!result.MoveCounted) {
                ASSERT_EQ(AllSolved(moved.board), AllSolved(boardBefore)) << "a free move changed the solved count";
                ASSERT_EQ(result.Outcome, RoundOutcome::NoOutcome);
            }
            ASSERT_EQ(result.Outcome == RoundOutcome::RoundWon, AllSolved(moved.board) == 16 && result.MoveCounted);
            if (result.Outcome == RoundOutcome::RoundWon) {
                ++wins;
            } else if (result.Outcome == RoundOutcome::RoundLost) {
                ASSERT_EQ(after.MovesLeft, 0);
                ++losses;
            } else if (result.MoveCounted) {
                ASSERT_GE(after.MovesLeft, 1) << "a round ran out without an outcome at step " << step;
            }
            ASSERT_EQ(host.gamesStarted, startedBefore) << "a release started a new game at step " << step;
        }

        const std::string problem = CheckPosition(game);
        ASSERT_EQ(problem, "") << "at step " << step << " (seed " << Seed << ")";
        const GameCounters& now = game.counters();
        if (host.gamesStarted != startedBefore) {
            ASSERT_EQ(now.Score, 0) << "a new game starts without points";
            ASSERT_EQ(now.Lives, LivesPerGame);
            lastScore = 0;
        }
        ASSERT_GE(now.Score, lastScore) << "the score went down within a game at step " << step;
        lastScore = now.Score;
        if (!now.GameRunning && before.GameRunning && host.gamesStarted == startedBefore) {
            ASSERT_EQ(host.lastFinalScore, now.Score) << "the final score did not reach the highscore entry";
        }
    }
    // The run must have gone through every path it is meant to cover.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(host.gamesOver, 0);
    EXPECT_GT(refusedQuestions, 0);
}

}  // namespace
}  // namespace duzuverezur
