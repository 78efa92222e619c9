#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "highscore/highscore_file.h"

namespace duzuverezur::testing {

// One question the highscore entry asked, with the file as it stood at that moment.
struct DialogCall {
    enum class Kind { Input, Question } kind;
    std::string caption;  // input: caption; question: unused
    std::string prompt;   // input: prompt; question: unused
    std::string text;     // input: default; question: the question
    MessageType type = MessageType::Information;
    std::optional<std::string> fileAtCall;
};

// Answers the entry's questions from a script and records every call. Running out of
// script is a test failure, raised so that the entry's loop cannot spin.
class ScriptedDialogs final : public HighscoreDialogs {
public:
    // nullopt cancels the input dialog.
    std::deque<std::optional<std::string>> names;
    std::deque<DialogAnswer> answers;
    std::vector<DialogCall> calls;

    std::string AskForText(const std::string& caption, const std::string& prompt,
                           const std::string& defaultText) override;
    DialogAnswer AskQuestion(MessageType type, const std::string& text) override;

    std::vector<std::string> Questions() const;
};

}  // namespace duzuverezur::testing
