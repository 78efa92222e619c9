#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace duzuverezur {

// The application's error box: the application's title as caption, the error icon, one OK.
// A full stop is appended when the text's last character sorts after ".".
void ShowErrorBox(const QString& text);
QString ErrorBoxText(const QString& text);

// Every handler of the program's windows runs through here: this is the one place where an
// error reaches the player. The event loop then goes on.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

}  // namespace duzuverezur
