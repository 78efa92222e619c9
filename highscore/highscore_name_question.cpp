/*
 * Converts the name typed in UTF-8 to the Windows-1252 bytes an entry stores, and builds the
 * confirmation question from those bytes.
 */
#include "highscore/highscore_name_question.h"

#include "highscore/highscore_entry.h"
#include "highscore/windows1252.h"

namespace duzuverezur {

std::string NameForEntry(std::string_view typed) {
    std::string name = Utf8ToWindows1252(typed);
    if (name.size() > NameCapacity) {
        name.resize(NameCapacity);
    }
    return name;
}

std::string NameQuestion(std::string_view windows1252Name) {
    std::string question = "\"";
    question += windows1252Name;
    question +=
        "\" \xFC"
        "bernehmen?";  // "ü" is one byte in Windows-1252
    // The cut happens before converting, while every character is one byte, so it can never split
    // a character.
    if (question.size() > QuestionCapacity) {
        question.resize(QuestionCapacity);
    }
    return Windows1252ToUtf8(question);
}

}  // namespace duzuverezur
