#include "ui/help_placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/compositor_position.h"
#include "platform/desktop_window.h"
#include "platform/window_system_choice.h"

namespace duzuverezur {

QRect HelpWindowFrame(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen) {
    QRect help(QPoint(), helpFrame.boundedTo(screen.size()));
    const int right = mainFrame.right() + 1 + HelpWindowGap;
    const int rightRoom = screen.right() + 1 - right;
    const int leftRoom = mainFrame.left() - HelpWindowGap - screen.left();
    const int narrowest = std::min(help.width(), HelpWindowNarrowest);
    if (rightRoom >= help.width()) {
        help.moveTopLeft({right, mainFrame.top()});
    } else if (leftRoom >= help.width()) {
        help.moveTopLeft({mainFrame.left() - HelpWindowGap - help.width(), mainFrame.top()});
    } else if (std::max(rightRoom, leftRoom) >= narrowest) {
        if (rightRoom >= leftRoom) {
            help.setWidth(rightRoom);
            help.moveTopLeft({right, mainFrame.top()});
        } else {
            help.setWidth(leftRoom);
            help.moveTopLeft({screen.left(), mainFrame.top()});
        }
    } else {
        help.moveCenter(mainFrame.center());
    }
    return {std::clamp(help.left(), screen.left(), screen.right() + 1 - help.width()),
            std::clamp(help.top(), screen.top(), screen.bottom() + 1 - help.height()), help.width(), help.height()};
}

namespace {

const QScreen* ScreenOf(const QWidget* owner) {
    return owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
}

// The margins of the frame round `window`, else the frame a Wayland desktop that takes positions
// draws unseen.
QMargins FrameMargins(const QWidget& window) { return FrameMarginsSoFar(window).value_or(CompositorFrameAllowance()); }

QRect OuterFrame(const QWidget& window) { return window.geometry().marginsAdded(FrameMargins(window)); }

}  // namespace

void PlaceHelpWindow(QWidget& help, const QWidget& owner) {
    // Sized before it shows, with the main window's frame for the one it will get. A desktop that
    // places windows itself (Wayland) tells no client where its windows are: there the help is
    // only kept within the screen, unless the desktop takes the positions of both windows from
    // the game (KDE's). That one tells no client either where the player has moved a window
    // since: the help goes beside where the main window was put.
    const bool wayland = OnWayland();
    const bool placedByDesktop = wayland && !CompositorTakesPositions();
    if (const QScreen* screen = ScreenOf(&owner)) {
        const QMargins margins = FrameMargins(owner);
        const QSize frame = help.size().grownBy(margins);
        const QRect available = screen->availableGeometry();
        const QSize fitting = placedByDesktop ? frame.boundedTo(available.size())
                                              : HelpWindowFrame(OuterFrame(owner), frame, available).size();
        help.resize(fitting.shrunkBy(margins));
    }
    // A Wayland compositor puts a window that belongs to another over that one (sway floats it
    // there, KWin centres it): the help is a window of its own, which a tiling compositor lays
    // beside the main window.
    if (wayland) {
        help.winId();
        help.windowHandle()->setTransientParent(nullptr);
    }
    MakePlacedWindow(help, [owner = QPointer<const QWidget>(&owner)](const QWidget& shown, const QMargins& margins) {
        const QRect frame = shown.geometry().marginsAdded(margins);
        const QScreen* screen = ScreenOf(owner);
        if (!owner || !screen) {
            return frame.topLeft();
        }
        return HelpWindowFrame(OuterFrame(*owner), frame.size(), screen->availableGeometry()).topLeft();
    });
}

}  // namespace duzuverezur
