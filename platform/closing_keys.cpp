/*
 * Turns an unmodified Return, Enter, Escape or Space press into a click on the dialog's single
 * button, and reports whether the key was used.
 */
#include "platform/closing_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace duzuverezur {

namespace {

bool ClosesOneButtonDialog(const QKeyEvent& event) {
    // Enter comes from the keypad and carries its modifier.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space: return true;
        default: return false;
    }
}

}  // namespace

bool PressedClosingButton(const QKeyEvent& event, QAbstractButton& button) {
    if (!ClosesOneButtonDialog(event)) {
        return false;
    }
    // Clicking runs the button's own handlers, just as a mouse press would.
    button.click();
    return true;
}

}  // namespace duzuverezur
