/*
 * Drives Game through a RecordingHost that writes each host call as a string and a SolvedDeals
 * source whose every deal comes out solved. Tests compare the exact sequence of calls and the
 * GameCounters, read in the order budget, moves left, score, lives and running. The fixture starts
 * a game and clears the record first, so each test sees only the calls that follow. It wins a
 * round with one cell exchange, and loses one by breaking a cell pair and spending the budget. The
 * suite covers asking before a running game is abandoned, difficulty changes, scoring per budget,
 * lost lives and the end of the game.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "tests/support/engine_fakes.h"

namespace duzuverezur {
namespace {

using Calls = std::vector<std::string>;

// The exact records the fake host writes for its two questions and for the round messages, in the
// form "kind text"; they are compared character for character.
const std::string AbandonQuestion = "AskQuestion Confirmation: Möchten Sie das aktuelle Spiel wirklich abbrechen?";
const std::string DifficultyWarning =
    "AskQuestion Warning: Wenn Sie während eines laufenden Spieles den Schwierigkeitsgrad ändern, "
    "wird das aktuelle Spiel beendet und ein neues begonnen.\nFortfahren?";
const std::string WonMessage =
    "ShowMessage Information: Ridevozid Orezada ist stolz auf Sie. Sie haben diese Runde gemeistert. "
    "Weiter geht's!";
const std::string LostRoundMessage = "ShowMessage Information: Leider haben Sie diese Spielrunde verloren.";

// Every deal comes out solved, so a cell exchange wins at once, and breaking one cell pair
// first lets the budget run out with fourteen solved cells. A release runs the whole road of
// the move, the round's end included.
class GameTest : public ::testing::Test {
protected:
    // The budget is set before NewGame so that the deal starts with it. Clearing the host
    // afterwards drops the calls made while starting the game.
    void StartGame(std::int32_t budget = BudgetLeicht) {
        game.SetMoveBudget(budget);
        game.NewGame();
        host.Clear();
    }

    // On a solved deal, trading two whole cells keeps every cell solved, so the first counted move
    // wins.
    void WinRound() { ASSERT_EQ(game.ClickSwivel(11, MouseButton::Left).Outcome, RoundOutcome::RoundWon); }

    // Exchanges the cells at a swivel until the round ends. A round that outlasts its budget is
    // a failure here, not an endless loop.
    MoveResult PlayUntilRoundEnds(SwivelCode swivel) {
        MoveResult result;
        // Each counted move costs one from the budget, so the round must end within that many
        // clicks.
        for (std::int32_t move = 0; move < game.counters().MoveBudget; ++move) {
            result = game.ClickSwivel(swivel, MouseButton::Left);
            if (result.Outcome != RoundOutcome::NoOutcome) {
                return result;
            }
        }
        ADD_FAILURE() << "the round did not end within its budget of " << game.counters().MoveBudget << " moves";
        return result;
    }

    // Breaks cells (1,1) and (1,2), then spends all but the last move on cell exchanges that
    // keep the other fourteen cells solved.
    void BreakOnePairAndSpendAllButOneMove() {
        // Exchanging 112 with 124 breaks cells (1,1) and (1,2) and costs one move.
        game.ClickSlot(112, MouseButton::Left);
        // Swivel 33 trades two whole cells in the bottom right, which keeps them solved. The
        // budget bound stops the loop even if the count never drops to 1.
        for (std::int32_t move = 0; move < game.counters().MoveBudget && game.counters().MovesLeft > 1; ++move) {
            ASSERT_EQ(game.ClickSwivel(33, MouseButton::Left).Outcome, RoundOutcome::NoOutcome);
        }
        ASSERT_EQ(game.counters().MovesLeft, 1);
        // Sixteen cells less the broken pair.
        ASSERT_EQ(AllSolved(game.board()), 14);
    }

    void LoseRound() {
        BreakOnePairAndSpendAllButOneMove();
        // The last move leaves the pair broken, so the budget runs out and the round is lost.
        ASSERT_EQ(game.ClickSwivel(33, MouseButton::Left).Outcome, RoundOutcome::RoundLost);
    }

    // The calls without the pictures of cell exchanges, whose slots depend on the deal's diagonals.
    Calls CallsWithoutCellExchangePictures() const {
        Calls calls;
        for (const auto& call : host.calls) {
            // rfind with start 0 can only match at position 0, so this drops exactly the calls
            // that begin with the prefix.
            if (call.rfind("ShowMove ExchangeCells ", 0) != 0) calls.push_back(call);
        }
        return calls;
    }

    // Members are built in declaration order, so the host and the random source exist before game
    // takes them.
    testing::RecordingHost host;
    testing::SolvedDeals random;
    Game game{host, random};
};

TEST_F(GameTest, StartsWithNoGameAndZeroCountersAtTheEasyBudget) {
    // Budget 70, no moves, no score, no lives, and no game running.
    EXPECT_EQ(game.counters(), (GameCounters{70, 0, 0, 0, false}));
}

TEST_F(GameTest, NewGameWithoutARunningGameAsksNothingAndDealsARound) {
    game.NewGame();
    // Each new deal reports lives, score and moves left before the board.
    EXPECT_EQ(host.calls, (Calls{"ShowLives 5", "ShowScore 0", "ShowMovesLeft 70", "ShowBoard"}));
    EXPECT_EQ(game.counters(), (GameCounters{70, 70, 0, 5, true}));
    EXPECT_EQ(AllSolved(game.board()), 16);
}

TEST_F(GameTest, NewGameDuringAGameGoesOnlyOnYes) {
    StartGame();
    WinRound();
    const GameCounters before = game.counters();
    const Board board = game.board();
    host.Clear();

    // The fake host answers every question with this value.
    host.answer = DialogAnswer::No;
    game.NewGame();
    EXPECT_EQ(host.calls, Calls{AbandonQuestion});
    // On No, neither the counters nor the board change.
    EXPECT_EQ(game.counters(), before);
    EXPECT_EQ(game.board(), board);

    host.Clear();
    host.answer = DialogAnswer::Yes;
    game.NewGame();
    // On Yes, the question is followed by the same calls as a first start, with the score back at
    // 0.
    EXPECT_EQ(host.calls, (Calls{AbandonQuestion, "ShowLives 5", "ShowScore 0", "ShowMovesLeft 70", "ShowBoard"}));
    EXPECT_EQ(game.counters().Score, 0);
}

TEST_F(GameTest, ChangingDifficultyWithoutAGameOnlyMovesTheMark) {
    game.SetDifficulty(BudgetMittel);
    // With no game running nothing is asked; only the mark moves, and the budget becomes 60 while
    // moves left stay 0.
    EXPECT_EQ(host.calls, Calls{"ShowDifficulty 60"});
    EXPECT_EQ(game.counters(), (GameCounters{60, 0, 0, 0, false}));
    host.Clear();
    game.NewGame();
    EXPECT_EQ(game.counters().MovesLeft, 60);
}

TEST_F(GameTest, ChangingDifficultyDuringAGameWarnsAndOnYesRestartsAtTheNewBudget) {
    StartGame();
    WinRound();
    host.Clear();

    host.answer = DialogAnswer::No;
    const GameCounters before = game.counters();
    game.SetDifficulty(BudgetSchwer);
    EXPECT_EQ(host.calls, Calls{DifficultyWarning});
    EXPECT_EQ(game.counters(), before);

    host.Clear();
    host.answer = DialogAnswer::Yes;
    game.SetDifficulty(BudgetSchwer);
    // On Yes, the new mark is shown first, then the full start of a game at 50 moves.
    EXPECT_EQ(host.calls, (Calls{DifficultyWarning, "ShowDifficulty 50", "ShowLives 5", "ShowScore 0",
                                 "ShowMovesLeft 50", "ShowBoard"}));
    EXPECT_EQ(game.counters(), (GameCounters{50, 50, 0, 5, true}));
}

TEST_F(GameTest, ChoosingTheMarkedDifficultyDuringAGameStillAsks) {
    StartGame();
    host.answer = DialogAnswer::Yes;
    // The current mark is chosen again, yet the warning still comes first and the game restarts at
    // 70.
    game.SetDifficulty(BudgetLeicht);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), DifficultyWarning);
    EXPECT_EQ(game.counters(), (GameCounters{70, 70, 0, 5, true}));
}

// The road of a winning move: its cue, its pictures, the counter, then the win with its
// points, sound, message and the next deal at the same lives.
TEST_F(GameTest, AWinningMoveShowsCuePicturesAndCounterThenTheWinAddsPointsAndDealsAgain) {
    // Budget 50: the first click breaks the pair and leaves 49 moves, and the second mends it with
    // 48 left.
    StartGame(BudgetSchwer);
    ASSERT_EQ(game.ClickSlot(112, MouseButton::Left).Outcome, RoundOutcome::NoOutcome);  // broken
    host.Clear();
    const MoveResult result = game.ClickSlot(112, MouseButton::Left);  // mended, 48 left
    EXPECT_EQ(result.Outcome, RoundOutcome::RoundWon);
    // The order is move sound, picture, counter, win sound, new score, message, and then the next
    // deal at 50 moves. Lives are not shown because they stay at 5.
    EXPECT_EQ(host.calls, (Calls{"playwave Change", "ShowMove ExchangeSlot 112 124", "ShowMovesLeft 48",
                                 "playwave Sieg", "ShowScore 7400", WonMessage, "ShowMovesLeft 50", "ShowBoard"}));
    // At budget 50 a win pays 2600 plus 100 for each move left: 2600 + 48 * 100 = 7400.
    EXPECT_EQ(game.counters(), (GameCounters{50, 50, 2600 + 48 * 100, 5, true}));
}

// Moves that cost nothing reach the host as cues and pictures alone; a release that changes
// nothing draws nothing.
TEST_F(GameTest, FreeAndRefusedMovesShowOnlyTheirCuesAndPictures) {
    struct Case {
        bool swivel;
        std::int32_t code;
        MouseButton button;
        Calls calls;
    };
    // Right on slot 444 turns cell (4,4) and pictures its four sides. Right on swivel 22 flips it.
    // Left on border slot 111 is refused. Middle on a swivel only sounds, and middle on a slot
    // records nothing.
    const Case cases[] = {
        {false, 444, MouseButton::Right, {"playwave Turn", "ShowMove RotateCell 441 442 443 444"}},
        {true, 22, MouseButton::Right, {"playwave Change", "playwave klick", "ShowMove ToggleSwivel swivel 22"}},
        {false, 111, MouseButton::Left, {"playwave Fehler"}},
        {true, 22, MouseButton::Middle, {"playwave Change"}},
        {false, 212, MouseButton::Middle, {}},
    };
    StartGame();
    for (const Case& c : cases) {
        host.Clear();
        const MoveResult result = c.swivel ? game.ClickSwivel(c.code, c.button) : game.ClickSlot(c.code, c.button);
        EXPECT_EQ(host.calls, c.calls) << c.code << " button " << static_cast<int>(c.button);
        EXPECT_FALSE(result.MoveCounted);
    }
    // None of the five cases costs a move.
    EXPECT_EQ(game.counters().MovesLeft, BudgetLeicht);
}

// The budget, the moves left when the round is won, the points for that win, and the points for
// the lost round that follows with fourteen solved cells.
struct ScoringCase {
    std::int32_t budget;
    std::int32_t movesLeftAtWin;
    std::int32_t winPoints;
    std::int32_t pointsForFourteenCells;
};

class ScoringTest : public GameTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(ScoringTest, PaysByBudgetForWinsAndForSolvedCellsOfLostRounds) {
    const auto [budget, movesLeftAtWin, winPoints, lostPoints] = GetParam();
    StartGame(budget);
    // Break one pair, spend moves on cell exchanges elsewhere, and mend the pair with the last.
    game.ClickSlot(112, MouseButton::Left);
    // Each pass spends one move. With budget 70 and 12 left at the win, used runs 2 to 57, which
    // is 56 moves. With the break that makes 57, and mending makes 58, leaving 12.
    for (int used = 2; used < budget - movesLeftAtWin; ++used) {
        // A free rotation between the exchanges shows it does not change the count the trace
        // relies on.
        game.ClickSlot(444, MouseButton::Right);  // free: wastes nothing
        ASSERT_EQ(game.ClickSwivel(33, MouseButton::Left).Outcome, RoundOutcome::NoOutcome);
    }
    ASSERT_EQ(game.ClickSlot(112, MouseButton::Left).Outcome, RoundOutcome::RoundWon);
    EXPECT_EQ(game.counters().Score, winPoints);
    // The lost round pays for its fourteen solved cells on top of the win.
    LoseRound();
    EXPECT_EQ(game.counters().Score, winPoints + lostPoints);
    EXPECT_EQ(game.counters().Lives, 4);
}

// Per budget: 70 pays 650 + 25 per move left and 25 per solved cell; 60 pays 1300 + 40 and 50; 50
// pays 2600 + 100 and 100. The last case mends the pair with the very last move: used runs 2 to
// 49, so the mend is the 50th move and leaves 0.
INSTANTIATE_TEST_SUITE_P(Budgets, ScoringTest,
                         ::testing::Values(ScoringCase{70, 12, 650 + 12 * 25, 14 * 25},
                                           ScoringCase{60, 12, 1300 + 12 * 40, 14 * 50},
                                           ScoringCase{50, 12, 2600 + 12 * 100, 14 * 100},
                                           ScoringCase{50, 0, 2600, 14 * 100}),
                         [](const auto& info) {
                             return "Budget" + std::to_string(info.param.budget) + "WonWith" +
                                    std::to_string(info.param.movesLeftAtWin) + "MovesLeft";
                         });

TEST_F(GameTest, ALostRoundWithLivesLeftCostsALifeAndDealsAgain) {
    StartGame(BudgetMittel);
    BreakOnePairAndSpendAllButOneMove();
    host.Clear();
    ASSERT_EQ(game.ClickSwivel(33, MouseButton::Left).Outcome, RoundOutcome::RoundLost);
    // At budget 60, fourteen cells pay 14 * 50 = 700. Lives drop to 4, then the message plays and
    // the next deal starts at 60 moves.
    EXPECT_EQ(CallsWithoutCellExchangePictures(),
              (Calls{"playwave Change", "ShowMovesLeft 0", "ShowScore 700", "ShowLives 4", "playwave Verloren",
                     LostRoundMessage, "ShowMovesLeft 60", "ShowBoard"}));
    EXPECT_TRUE(game.counters().GameRunning);
}

TEST_F(GameTest, ARoundLostWithNoSolvedCellAddsNothingButCostsALife) {
    StartGame(BudgetSchwer);
    // Break every cell: turning a solved cell changes nothing, so exchange across all rows.
    for (const SlotCode code : {112, 132, 212, 232, 312, 332, 412, 432}) game.ClickSlot(code, MouseButton::Left);
    ASSERT_EQ(AllSolved(game.board()), 0);
    // Trading whole cells only moves the broken cells around, so none is solved and the budget
    // runs out.
    ASSERT_EQ(PlayUntilRoundEnds(11).Outcome, RoundOutcome::RoundLost);
    EXPECT_EQ(game.counters().Score, 0);
    EXPECT_EQ(game.counters().Lives, 4);
}

TEST_F(GameTest, TheFifthLostRoundEndsTheGameAndHandsTheScoreOverAfterwards) {
    StartGame(BudgetMittel);
    WinRound();
    for (int i = 0; i < 4; ++i) LoseRound();
    host.Clear();
    std::optional<GameCounters> atGameOver;
    std::optional<Board> boardAtGameOver;
    // The callback takes a snapshot of the game at the moment the host is told the game is over.
    host.onGameOver = [&](std::int32_t) {
        atGameOver = game.counters();
        boardAtGameOver = game.board();
    };

    BreakOnePairAndSpendAllButOneMove();
    host.Clear();
    ASSERT_EQ(game.ClickSwivel(33, MouseButton::Left).Outcome, RoundOutcome::RoundLost);

    // The win at budget 60 with 59 left pays 1300 + 2360, and five lost rounds pay 5 * 700 = 3500,
    // for 7160 in all.
    const std::int32_t score = 1300 + 59 * 40 + 5 * 14 * 50;
    // The last loss plays a different sound, shows the game message and then hands over the score.
    // It does not show a new moves-left count or a board.
    EXPECT_EQ(CallsWithoutCellExchangePictures(),
              (Calls{"playwave Change", "ShowMovesLeft 0", "ShowScore " + std::to_string(score), "ShowLives 0",
                     "playwave Loose",
                     "ShowMessage Information: Leider haben Sie dieses Spiel verloren. Sie haben "
                     "insgesamt " +
                         std::to_string(score) + " Punkte erspielt.",
                     "GameOver " + std::to_string(score)}));
    ASSERT_TRUE(atGameOver);
    // When the host hears of it, the game is already stopped with no moves left.
    EXPECT_EQ(*atGameOver, (GameCounters{60, 0, score, 0, false}));
    ASSERT_TRUE(boardAtGameOver);
    EXPECT_EQ(game.board(), *boardAtGameOver) << "no new deal after the game";

    host.Clear();
    // After the game is over, releases do nothing and return an empty result.
    EXPECT_EQ(game.ClickSlot(212, MouseButton::Left), MoveResult{});
    EXPECT_EQ(game.ClickSwivel(22, MouseButton::Middle), MoveResult{});
    game.NewGame();
    // No game is running, so nothing is asked, and the budget of the ended game is kept.
    EXPECT_EQ(host.calls, (Calls{"ShowLives 5", "ShowScore 0", "ShowMovesLeft 60", "ShowBoard"}));
}

TEST_F(GameTest, AnAbandonedGameNeverReachesTheHighscoreTable) {
    StartGame();
    WinRound();
    LoseRound();
    host.answer = DialogAnswer::Yes;
    game.NewGame();
    // With a new game running, this change of difficulty asks too, and the Yes abandons that game.
    game.SetDifficulty(BudgetSchwer);
    for (const auto& call : host.calls) {
        // No call may start with GameOver.
        EXPECT_EQ(call.rfind("GameOver", 0), std::string::npos) << call;
    }
}

}  // namespace
}  // namespace duzuverezur
