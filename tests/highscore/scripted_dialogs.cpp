/*
 * Answers the highscore entry's dialogs from a script. Each call records itself, together with the
 * file's bytes at that moment, and then takes the next scripted name or answer from the front of
 * its queue. A logic_error is thrown when the script runs out.
 */
#include "tests/highscore/scripted_dialogs.h"

#include <stdexcept>

#include "tests/highscore/highscore_bytes.h"

namespace duzuverezur::testing {

std::string ScriptedDialogs::AskForText(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) {
    // The call is recorded before the script is checked, so even an unscripted call appears in
    // calls.
    calls.push_back({DialogCall::Kind::Input, caption, prompt, defaultText, {}, ReadBytes()});
    if (names.empty()) {
        throw std::logic_error("unscripted input dialog");
    }
    const std::optional<std::string> name = names.front();
    names.pop_front();
    // A scripted nullopt returns the caller's default text unchanged.
    return name.value_or(defaultText);
}

DialogAnswer ScriptedDialogs::AskQuestion(MessageType type, const std::string& text) {
    calls.push_back({DialogCall::Kind::Question, {}, {}, text, type, ReadBytes()});
    if (answers.empty()) {
        throw std::logic_error("unscripted question: " + text);
    }
    const DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Collects just the question texts in the order they were asked, leaving out the input calls.
std::vector<std::string> ScriptedDialogs::Questions() const {
    std::vector<std::string> questions;
    for (const DialogCall& call : calls) {
        if (call.kind == DialogCall::Kind::Question) {
            questions.push_back(call.text);
        }
    }
    return questions;
}

}  // namespace duzuverezur::testing
