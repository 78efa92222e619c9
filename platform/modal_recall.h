#pragma once

class QWidget;

namespace duzuverezur {

// A modal dialog that has been minimised all the same would leave a main window that takes no
// input at all. From here on, activating or clicking any window of the program brings such a
// dialog back, above the window it blocks.
// On Wayland, where the keys would go to a window the dialog blocks, the same brings the dialog
// back into the keyboard's focus.
void BringBackMinimisedModals();

// For a modal dialog whose window state has changed: one minimised from a title bar the
// toolkit draws itself comes back at once.
void BringBackIfMinimised(QWidget& dialog);

// For a modal dialog just shown: on Wayland the compositor may leave the keyboard with the window
// the dialog blocks, or hand it back there (a click on that window) before the toolkit has seen
// the dialog get it, so that the toolkit sees no change of focus at all. Once the dialog has had
// the time to get the keyboard, it asks for it where it has not.
void ClaimKeyboardOnceShown(QWidget& dialog);

}  // namespace duzuverezur
