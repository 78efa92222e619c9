#include <gtest/gtest.h>

#include "engine_fakes.h"
#include "game.h"

namespace duzuverezur {
namespace {

using Calls = std::vector<std::string>;

const std::string AbandonQuestion =
    "MessageDlg Confirmation YesNo: Möchten Sie das aktuelle Spiel wirklich abbrechen?";
const std::string DifficultyWarning =
    "MessageDlg Warning YesNo: Wenn Sie während eines laufenden Spieles den Schwierigkeitsgrad ändern, "
    "wird das aktuelle Spiel beendet und ein neues begonnen.\nFortfahren?";
const std::string WonMessage =
    "MessageDlg Information Ok: Ridevozid Orezada ist stolz auf Sie. Sie haben diese Runde gemeistert. "
    "Weiter geht's!";
const std::string LostRoundMessage = "MessageDlg Information Ok: Leider haben Sie diese Spielrunde verloren.";

// Every deal comes out solved, so a cell exchange wins at once, and breaking one cell pair
// first lets the budget run out with fourteen solved cells.
class GameTest : public ::testing::Test {
protected:
    void StartGame(std::int32_t budget = BudgetLeicht) {
        game.SetMoveBudget(budget);
        game.NewGame();
        host.Clear();
    }

    void WinRound() {
        ASSERT_EQ(game.SwivelReleased(11, MouseButton::Left).Outcome, RoundOutcome::RoundWon);
        game.Gewonnen();
    }

    // Exchanges the cells at a swivel until the round ends. A round that outlasts its budget is
    // a failure here, not an endless loop.
    MoveResult PlayUntilRoundEnds(SwivelCode swivel) {
        MoveResult result;
        for (std::int32_t move = 0; move < game.counters().MoveBudget; ++move) {
            result = game.SwivelReleased(swivel, MouseButton::Left);
            if (result.Outcome != RoundOutcome::NoOutcome) {
                return result;
            }
        }
        ADD_FAILURE() << "the round did not end within its budget of " << game.counters().MoveBudget << " moves";
        return result;
    }

    void LoseRound() {
        game.SlotReleased(112, MouseButton::Left);
        ASSERT_EQ(PlayUntilRoundEnds(33).Outcome, RoundOutcome::RoundLost);
        ASSERT_EQ(AllSolved(game.board()), 14);
        game.Vergeigt();
    }

    testing::RecordingHost host;
    testing::SolvedDeals random;
    Game game{host, random};
};

TEST_F(GameTest, StartsWithNoGameAndZeroCountersAtTheEasyBudget) {
    EXPECT_EQ(game.counters(), (GameCounters{70, 0, 0, 0, false}));
}

TEST_F(GameTest, NewGameWithoutARunningGameAsksNothingAndDealsARound) {
    game.NewGame();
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

    host.answer = ModalResult::No;
    game.NewGame();
    EXPECT_EQ(host.calls, Calls{AbandonQuestion});
    EXPECT_EQ(game.counters(), before);
    EXPECT_EQ(game.board(), board);

    host.Clear();
    host.answer = ModalResult::Yes;
    game.NewGame();
    EXPECT_EQ(host.calls, (Calls{AbandonQuestion, "ShowLives 5", "ShowScore 0", "ShowMovesLeft 70", "ShowBoard"}));
    EXPECT_EQ(game.counters().Score, 0);
}

TEST_F(GameTest, ChangingDifficultyWithoutAGameOnlyMovesTheMark) {
    game.SetDifficulty(BudgetMittel);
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

    host.answer = ModalResult::No;
    const GameCounters before = game.counters();
    game.SetDifficulty(BudgetSchwer);
    EXPECT_EQ(host.calls, Calls{DifficultyWarning});
    EXPECT_EQ(game.counters(), before);

    host.Clear();
    host.answer = ModalResult::Yes;
    game.SetDifficulty(BudgetSchwer);
    EXPECT_EQ(host.calls, (Calls{DifficultyWarning, "ShowDifficulty 50", "ShowLives 5", "ShowScore 0",
                                 "ShowMovesLeft 50", "ShowBoard"}));
    EXPECT_EQ(game.counters(), (GameCounters{50, 50, 0, 5, true}));
}

TEST_F(GameTest, ChoosingTheMarkedDifficultyDuringAGameStillAsks) {
    StartGame();
    host.answer = ModalResult::Yes;
    game.SetDifficulty(BudgetLeicht);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), DifficultyWarning);
    EXPECT_EQ(game.counters(), (GameCounters{70, 70, 0, 5, true}));
}

TEST_F(GameTest, AWonRoundAddsPointsPlaysShowsAsksThenDealsAgainWithTheSameLives) {
    StartGame(BudgetSchwer);
    for (int i = 0; i < 12; ++i) game.SlotReleased(112, MouseButton::Left);  // 38 moves left, solved again
    WinRound();  // 37 left
    EXPECT_EQ(host.calls, (Calls{"playwave Sieg", "ShowScore 6300", WonMessage, "ShowMovesLeft 50", "ShowBoard"}));
    EXPECT_EQ(game.counters(), (GameCounters{50, 50, 2600 + 37 * 100, 5, true}));
}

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
    for (int used = 0; used + 1 < budget - movesLeftAtWin; ++used) {
        game.SlotReleased(444, MouseButton::Right);  // free: wastes nothing
        game.SwivelReleased(22, MouseButton::Left);
    }
    WinRound();
    EXPECT_EQ(game.counters().Score, winPoints);
    LoseRound();
    EXPECT_EQ(game.counters().Score, winPoints + lostPoints);
    EXPECT_EQ(game.counters().Lives, 4);
}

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
    LoseRound();
    // The moves themselves reach the host only through the window, so these are all the calls.
    EXPECT_EQ(host.calls, (Calls{"ShowScore 700", "ShowLives 4", "playwave Verloren", LostRoundMessage,
                           "ShowMovesLeft 60", "ShowBoard"}));
    EXPECT_TRUE(game.counters().GameRunning);
}

TEST_F(GameTest, ARoundLostWithNoSolvedCellAddsNothingButCostsALife) {
    StartGame(BudgetSchwer);
    // Break every cell: turning a solved cell changes nothing, so exchange across all rows.
    for (const SlotCode code : {112, 132, 212, 232, 312, 332, 412, 432}) game.SlotReleased(code, MouseButton::Left);
    ASSERT_EQ(AllSolved(game.board()), 0);
    ASSERT_EQ(PlayUntilRoundEnds(11).Outcome, RoundOutcome::RoundLost);
    game.Vergeigt();
    EXPECT_EQ(game.counters().Score, 0);
    EXPECT_EQ(game.counters().Lives, 4);
}

TEST_F(GameTest, TheFifthLostRoundEndsTheGameAndHandsTheScoreOverAfterwards) {
    StartGame(BudgetMittel);
    WinRound();
    for (int i = 0; i < 4; ++i) LoseRound();
    host.Clear();
    std::optional<GameCounters> atGameOver;
    host.onGameOver = [&](std::int32_t) { atGameOver = game.counters(); };

    game.SlotReleased(112, MouseButton::Left);
    ASSERT_EQ(PlayUntilRoundEnds(33).Outcome, RoundOutcome::RoundLost);
    const Board finalBoard = game.board();
    host.Clear();
    game.Vergeigt();

    const std::int32_t score = 1300 + 59 * 40 + 5 * 14 * 50;
    EXPECT_EQ(host.calls, (Calls{"ShowScore " + std::to_string(score), "ShowLives 0", "playwave Loose",
                                 "MessageDlg Information Ok: Leider haben Sie dieses Spiel verloren. Sie haben "
                                 "insgesamt " + std::to_string(score) + " Punkte erspielt.",
                                 "GameOver " + std::to_string(score)}));
    ASSERT_TRUE(atGameOver);
    EXPECT_EQ(*atGameOver, (GameCounters{60, 0, score, 0, false}));
    EXPECT_EQ(game.board(), finalBoard) << "no new deal after the game";

    host.Clear();
    EXPECT_EQ(game.SlotReleased(212, MouseButton::Left), MoveResult{});
    EXPECT_EQ(game.SwivelReleased(22, MouseButton::Middle), MoveResult{});
    game.NewGame();
    EXPECT_EQ(host.calls, (Calls{"ShowLives 5", "ShowScore 0", "ShowMovesLeft 60", "ShowBoard"}));
}

TEST_F(GameTest, AnAbandonedGameNeverReachesTheHighscoreTable) {
    StartGame();
    WinRound();
    LoseRound();
    host.answer = ModalResult::Yes;
    game.NewGame();
    game.SetDifficulty(BudgetSchwer);
    for (const auto& call : host.calls) {
        EXPECT_EQ(call.rfind("GameOver", 0), std::string::npos) << call;
    }
}

}  // namespace
}  // namespace duzuverezur
