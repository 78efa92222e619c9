#include "ui/help_placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/desktop_window.h"

namespace duzuverezur {

namespace {

int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

QPoint HelpWindowPosition(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen) {
    QRect help(QPoint(), helpFrame);
    const int right = mainFrame.right() + 1 + HelpWindowGap;
    const int left = mainFrame.left() - HelpWindowGap - helpFrame.width();
    if (right + helpFrame.width() - 1 <= screen.right()) {
        help.moveTopLeft({right, mainFrame.top()});
    } else if (left >= screen.left()) {
        help.moveTopLeft({left, mainFrame.top()});
    } else {
        help.moveCenter(mainFrame.center());
    }
    return {Clamped(help.left(), screen.left(), screen.right() + 1 - help.width()),
            Clamped(help.top(), screen.top(), screen.bottom() + 1 - help.height())};
}

void PlaceHelpWindow(QWidget& help, const QWidget& owner) {
    MakePlacedWindow(help, [owner = QPointer<const QWidget>(&owner)](const QWidget& shown, const QMargins& margins) {
        const QRect frame = shown.geometry().marginsAdded(margins);
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!owner || !screen) {
            return frame.topLeft();
        }
        return HelpWindowPosition(owner->frameGeometry(), frame.size(), screen->availableGeometry());
    });
}

}  // namespace duzuverezur
