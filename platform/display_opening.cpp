#include "platform/display_opening.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace duzuverezur {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

void HoldBack(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        // The first of Qt's messages names the cause, such as the display it could not reach.
        QString line =
            QStringLiteral("duzuverezur: Es kann kein Fenster geöffnet werden, denn keine Anzeige ist erreichbar");
        if (!held.empty()) {
            line += QStringLiteral(" (%1)").arg(held.front().text.simplified());
        }
        std::fputs(qPrintable(line + QStringLiteral(".\n")), stderr);
        // Nothing of the game has started yet, so there is nothing to check for leaks or save.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    held.push_back({type, text});
}

}  // namespace

void BeginOpeningTheDisplay() { previous = qInstallMessageHandler(HoldBack); }

void EndOpeningTheDisplay() {
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        // The context (file, line) is not kept: Qt's release builds leave it empty anyway.
        previous ? previous(message.type, QMessageLogContext(), message.text)
                 : qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    held.clear();
}

}  // namespace duzuverezur
