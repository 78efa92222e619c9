#include "ui/help_placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/desktop_window.h"

namespace duzuverezur {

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
    // On the screen where it fits; a window larger than the screen keeps its top left corner on it.
    const int lastLeft = std::max(screen.left(), screen.right() + 1 - help.width());
    const int lastTop = std::max(screen.top(), screen.bottom() + 1 - help.height());
    return {std::clamp(help.left(), screen.left(), lastLeft), std::clamp(help.top(), screen.top(), lastTop)};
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
