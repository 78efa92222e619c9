#include "highscore/qt_highscore_dialogs.h"

#include <QString>

#include "platform/input_box.h"
#include "platform/message_box.h"

namespace duzuverezur {

std::string QtHighscoreDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                           const std::string& defaultText) {
    return InputBox(QString::fromStdString(caption), QString::fromStdString(prompt),
                    QString::fromStdString(defaultText))
        .toStdString();
}

ModalResult QtHighscoreDialogs::MessageDlg(MessageType type, const std::string& text, MessageButtons buttons) {
    return duzuverezur::MessageDlg(type, QString::fromStdString(text), buttons);
}

}  // namespace duzuverezur
