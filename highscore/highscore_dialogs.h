#pragma once

#include <string>

#include "engine/message_dialog.h"

namespace duzuverezur {

// The questions the highscore entry asks, so that its loop runs without a window.
// Texts are UTF-8.
class HighscoreDialogs {
public:
    virtual ~HighscoreDialogs() = default;
    // Returns the text entered, or the default when cancelled.
    virtual std::string AskForText(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) = 0;
    virtual DialogAnswer AskQuestion(MessageType type, const std::string& text) = 0;
};

}  // namespace duzuverezur
