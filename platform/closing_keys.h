#pragma once

class QAbstractButton;
class QKeyEvent;

namespace duzuverezur {

// For a dialog whose one control is `button`, which closes it: a key press that closes such a
// dialog presses the button, so that the keys take the same way out as the mouse, and true is
// returned. Those keys are Return and Enter, as on a default button, Escape, as on a cancel
// button, and Space, which presses the button also while it does not have the focus. Only
// unmodified keys count, so that a shortcut such as Ctrl+Return does not close the dialog by the
// way.
bool PressedClosingButton(const QKeyEvent& event, QAbstractButton& button);

}  // namespace duzuverezur
