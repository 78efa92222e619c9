#pragma once

#include <Qt>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace duzuverezur::testing {

// A key pressed in a dialog whose one button closes it, and whether it closes the dialog.
struct DialogKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
};

// Return, Enter, Space and Escape close it; a letter, Tab and Ctrl+Return do not.
const std::vector<DialogKey>& OneButtonDialogKeys();

// Opens a modal dialog with `open` and, once it shows, presses the key where the keyboard is:
// in the dialog's focus widget, or the dialog itself when it has none. Tells whether the key
// closed the dialog; one that stays open is closed then, so that the test goes on.
bool KeyClosesModal(const std::function<void()>& open, const DialogKey& key);

}  // namespace duzuverezur::testing
