#pragma once

class QKeyEvent;

namespace duzuverezur {

// Whether a key press closes a dialog whose one control is the button that closes it: Return
// and Enter, as on a default button, Escape, as on a cancel button, and Space, which presses
// that button also while it does not have the focus. Only unmodified keys count, so that a
// shortcut such as Ctrl+Return does not close the dialog by the way.
bool ClosesOneButtonDialog(const QKeyEvent& event);

}  // namespace duzuverezur
