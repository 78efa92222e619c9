#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/message_dialog.h"
#include "engine/moves.h"

namespace duzuverezur {

// Everything the game flow shows or plays goes through here; the main window implements it.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void ShowMovesLeft(std::int32_t moves) = 0;
    virtual void ShowScore(std::int32_t score) = 0;
    virtual void ShowLives(std::int32_t lives) = 0;
    virtual void ShowDifficulty(std::int32_t budget) = 0;
    virtual void ShowBoard() = 0;
    // Redraws what a move changed: the slots in ChangedSlots, moved the way MoveResult::Kind
    // moved their symbols, and the swivel in ChangedSwivel. Called only when a move was made.
    virtual void ShowMove(const MoveResult& result) = 0;
    virtual void playwave(std::string_view name) = 0;
    virtual void ShowMessage(MessageType type, const std::string& text) = 0;
    virtual DialogAnswer AskQuestion(MessageType type, const std::string& text) = 0;
    virtual void GameOver(std::int32_t score) = 0;
};

}  // namespace duzuverezur
