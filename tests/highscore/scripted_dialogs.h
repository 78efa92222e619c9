#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "highscore/highscore_file.h"

namespace duzuverezur::testing {

// One question the highscore entry asked, with the file as it stood at that moment.
struct DialogCall {
    enum class Kind { Input, Message } kind;
    std::string caption;  // input: caption; message: unused
    std::string prompt;   // input: prompt; message: unused
    std::string text;     // input: default; message: the question
    MessageType type = MessageType::Information;
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<std::string> fileAtCall;
};

// Answers the entry's questions from a script and records every call. Running out of
// script is a test failure, raised so that the entry's loop cannot spin.
class ScriptedDialogs final : public HighscoreDialogs {
public:
    // nullopt cancels the input dialog.
    std::deque<std::optional<std::string>> names;
    std::deque<ModalResult> answers;
    std::vector<DialogCall> calls;

    std::string InputQuery(const std::string& caption, const std::string& prompt,
                           const std::string& defaultText) override;
    ModalResult MessageDlg(MessageType type, const std::string& text, MessageButtons buttons) override;

    std::vector<std::string> Questions() const;
};

}  // namespace duzuverezur::testing
