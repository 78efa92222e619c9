// The window's own shortcuts (the menu's keys, full screen), carried out by the window itself.
// Where the toolkit matches a function key to no shortcut (seen with F1 and F2 on a later Qt,
// in a bare main window too), the key still reaches the window as a key press. The window
// claims its own keys before the toolkit looks for shortcuts, so that each key press runs its
// action exactly once whichever way it came.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

#include "ui/main_window.h"

namespace duzuverezur {

QAction* MainWindow::OwnShortcutAction(const QKeyEvent& event) const {
    const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (QAction* action : actions()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed) &&
            (action->autoRepeat() || !event.isAutoRepeat())) {
            return action;
        }
    }
    return nullptr;
}

bool MainWindow::OwnShortcutClaimed(QKeyEvent& event) const {
    if (OwnShortcutAction(event) == nullptr) {
        return false;
    }
    // Accepted, the toolkit matches no shortcut and delivers the key press to the window.
    event.accept();
    return true;
}

bool MainWindow::OwnShortcutPressed(const QKeyEvent& event) {
    QAction* action = OwnShortcutAction(event);
    if (action == nullptr) {
        return false;
    }
    // The menu's handlers pass it through RunInput: nothing acts while a box is open.
    action->trigger();
    return true;
}

}  // namespace duzuverezur
