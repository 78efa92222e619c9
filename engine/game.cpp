/*
 * Runs rounds and the game around the board: each click's move result is played back through the
 * host, and a finished round goes to Gewonnen or Vergeigt, which score it, adjust lives and deal
 * again through SetPuzzle. NewGame and SetDifficulty ask before disturbing a running game.
 */
#include "engine/game.h"

#include <string>

#include "engine/deal.h"
#include "engine/game_texts.h"
#include "engine/sound_cues.h"

namespace duzuverezur {

Scoring ScoringFor(std::int32_t budget) {
    switch (budget) {
        // Leicht and any unknown budget fall to the lowest scoring.
        case BudgetSchwer: return {2600, 100, 100};
        case BudgetMittel: return {1300, 40, 50};
        default: return {650, 25, 25};
    }
}

MoveResult Game::ClickSlot(SlotCode code, MouseButton button) {
    return FollowMove(SlotReleased(board_, counters_, code, button));
}

MoveResult Game::ClickSwivel(SwivelCode code, MouseButton button) {
    return FollowMove(SwivelReleased(board_, counters_, code, button));
}

MoveResult Game::FollowMove(MoveResult result) {
    for (const std::string_view cue : result.Cues) {
        host_.playwave(cue);
    }
    // A result with no move still plays its cues and reaches the outcome check; only the redraw is
    // skipped.
    if (result.Kind != MoveKind::NoMove) {
        host_.ShowMove(result);
    }
    if (result.MoveCounted) {
        host_.ShowMovesLeft(counters_.MovesLeft);
    }
    switch (result.Outcome) {
        case RoundOutcome::RoundWon: Gewonnen(); break;
        case RoundOutcome::RoundLost: Vergeigt(); break;
        case RoundOutcome::NoOutcome: break;
    }
    return result;
}

void Game::SetPuzzle() {
    counters_.MovesLeft = counters_.MoveBudget;
    host_.ShowMovesLeft(counters_.MovesLeft);
    DealBoard(board_, random_);
    host_.ShowBoard();
}

void Game::NewGame() {
    if (counters_.GameRunning &&
        host_.AskQuestion(MessageType::Confirmation, texts::AbandonGameQuestion) != DialogAnswer::Yes) {
        return;
    }
    counters_.Lives = LivesPerGame;
    host_.ShowLives(counters_.Lives);
    counters_.Score = 0;
    host_.ShowScore(counters_.Score);
    counters_.GameRunning = true;
    SetPuzzle();
}

void Game::SetDifficulty(std::int32_t budget) {
    // The flag is read before anything changes, then cleared so the NewGame below does not ask its
    // abandon question a second time.
    const bool wasRunning = counters_.GameRunning;
    if (wasRunning && host_.AskQuestion(MessageType::Warning, texts::ChangeDifficultyWarning) != DialogAnswer::Yes) {
        return;
    }
    counters_.MoveBudget = budget;
    host_.ShowDifficulty(budget);
    if (wasRunning) {
        counters_.GameRunning = false;
        NewGame();
    }
}

void Game::Gewonnen() {
    const Scoring scoring = ScoringFor(counters_.MoveBudget);
    counters_.Score += scoring.winBonus;
    // On Mittel with 12 moves left a win adds 1300 + 12·40 = 1780.
    counters_.Score += counters_.MovesLeft * scoring.perMoveLeft;
    host_.playwave(CueSieg);
    host_.ShowScore(counters_.Score);
    host_.ShowMessage(MessageType::Information, texts::RoundWon);
    SetPuzzle();
}

void Game::Vergeigt() {
    // A lost round still pays per solved cell: on Schwer with 5 solved cells, 5·100 = 500.
    counters_.Score += AllSolved(board_) * ScoringFor(counters_.MoveBudget).perSolvedCell;
    host_.ShowScore(counters_.Score);
    counters_.Lives -= 1;
    host_.ShowLives(counters_.Lives);
    // Lives count down from 5; the loss that reaches 0 ends the game instead of dealing again,
    // with GameRunning cleared before the host's GameOver.
    if (counters_.Lives > 0) {
        host_.playwave(CueVerloren);
        host_.ShowMessage(MessageType::Information, texts::RoundLost);
        SetPuzzle();
        return;
    }
    host_.playwave(CueLoose);
    host_.ShowMessage(MessageType::Information,
                      texts::GameLostBefore + std::to_string(counters_.Score) + texts::GameLostAfter);
    counters_.GameRunning = false;
    host_.GameOver(counters_.Score);
}

}  // namespace duzuverezur
