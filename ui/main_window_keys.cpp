// The window's own shortcuts (the menu's keys, full screen), carried out by the window itself.
// Where the toolkit matches a function key to no shortcut (seen with F1 and F2 on a later Qt,
// in a bare main window too), or matches it and drops it, the key still comes to the window:
// first offered for a shortcut (ShortcutOverride), then as a key press. The window carries out
// its action at the first of the two that reaches it, and claims the key from the toolkit's
// shortcut matching, so that each key press runs its action exactly once whichever way it came.
// It acts at the offer already because the key press goes to the focus widget first, and one
// may take it for itself: the menu bar takes Escape while it has the keyboard.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

#include "ui/main_window.h"

namespace duzuverezur {

namespace {

QKeySequence Pressed(const QKeyEvent& event) {
    return QKeySequence(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
}

}  // namespace

QAction* MainWindow::OwnShortcutAction(const QKeyEvent& event) const {
    const QKeySequence pressed = Pressed(event);
    for (QAction* action : actions()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed) &&
            (action->autoRepeat() || !event.isAutoRepeat())) {
            return action;
        }
    }
    return nullptr;
}

bool MainWindow::OwnShortcutOffered(QKeyEvent& event) {
    keyCarriedOut_ = QKeySequence();
    QAction* action = OwnShortcutAction(event);
    if (action == nullptr) {
        return false;
    }
    // Accepted, the toolkit matches no shortcut to the key and delivers it as a key press.
    event.accept();
    keyCarriedOut_ = Pressed(event);
    // The menu's handlers pass it through RunInput: nothing acts while a box is open.
    action->trigger();
    return true;
}

bool MainWindow::OwnShortcutPressed(const QKeyEvent& event) {
    if (!keyCarriedOut_.isEmpty() && keyCarriedOut_ == Pressed(event)) {
        keyCarriedOut_ = QKeySequence();
        return true;
    }
    QAction* action = OwnShortcutAction(event);
    if (action == nullptr) {
        return false;
    }
    action->trigger();
    return true;
}

}  // namespace duzuverezur
