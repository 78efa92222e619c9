/*
 * Holds the key table that one-button-dialog tests go through, and the helper that opens a modal
 * through a callback, presses one key in it and tells whether that key closed it.
 */
#include "tests/support/dialog_keys.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "tests/support/modal.h"

namespace duzuverezur::testing {

const std::vector<DialogKey>& OneButtonDialogKeys() {
    static const std::vector<DialogKey> keys = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"A", Qt::Key_A, Qt::NoModifier, false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
    };
    return keys;
}

bool KeyClosesModal(const std::function<void()>& open, const DialogKey& key) {
    bool pressed = false;
    bool closed = false;
    WhenModalOpens([&](QWidget* dialog) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, key.key, key.modifiers);
        pressed = true;
        // Visibility is read right after the key click, inside the modal's own event loop. If the
        // dialog stayed open it is closed here, so that open() can return.
        closed = !dialog->isVisible();
        if (!closed) {
            dialog->close();
        }
    });
    open();
    EXPECT_TRUE(pressed) << "no dialog opened";
    return closed;
}

}  // namespace duzuverezur::testing
