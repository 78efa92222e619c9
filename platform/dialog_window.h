#pragma once

class QWidget;

namespace duzuverezur {

enum class CloseButton { Without, With };

// Makes a window one of the game's dialogs or boxes: a dialog that asks for neither minimise
// nor maximise (its window type, flags and Motif hints; fixed_size.h), kept at its size,
// transient for the main window so that it stays above it, centred when first shown, wide
// enough for its whole caption, and handing the keyboard focus back to the main window when it
// closes.
void MakeDialogWindow(QWidget& dialog, CloseButton closeButton);

// How wide a window must be for a title bar to show its caption whole, buttons beside it.
int WidthForCaption(const QWidget& window);

}  // namespace duzuverezur
