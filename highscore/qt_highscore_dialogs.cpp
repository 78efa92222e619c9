/*
 * Passes the highscore entry's questions to the program's input box and message box, converting
 * text between std::string and QString at each crossing.
 */
#include "highscore/qt_highscore_dialogs.h"

#include <QString>

#include "platform/input_box.h"
#include "platform/message_box.h"

namespace duzuverezur {

std::string QtHighscoreDialogs::AskForText(const std::string& caption, const std::string& prompt,
                                           const std::string& defaultText) {
    // The qualified name reaches the free function rather than this override of the same name.
    return duzuverezur::AskForText(QString::fromStdString(caption), QString::fromStdString(prompt),
                                   QString::fromStdString(defaultText))
        .toStdString();
}

DialogAnswer QtHighscoreDialogs::AskQuestion(MessageType type, const std::string& text) {
    return duzuverezur::AskQuestion(type, QString::fromStdString(text));
}

}  // namespace duzuverezur
