#pragma once

#include "highscore/highscore_dialogs.h"

namespace duzuverezur {

// The highscore entry's questions as the program's input box and message box.
class QtHighscoreDialogs final : public HighscoreDialogs {
public:
    std::string AskForText(const std::string& caption, const std::string& prompt,
                           const std::string& defaultText) override;
    DialogAnswer AskQuestion(MessageType type, const std::string& text) override;
};

}  // namespace duzuverezur
