#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace duzuverezur {

// Asks an X11 window manager, before the window is mapped, which frame it will put round the
// window (_NET_REQUEST_FRAME_EXTENTS), and waits briefly for the answer in _NET_FRAME_EXTENTS.
// Nothing where the platform is not X11 or the window manager does not answer.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

// Asks an X11 window manager for a dialog frame: a border and a title bar, no minimise and no
// maximise box, and the close box only where asked. The toolkit's Motif hints name only the
// functions; these name the decorations too (the toolkit names the window type, a dialog).
// Nothing where the platform is not X11.
void AskForDialogFrame(QWidget& window, bool closeBox);

}  // namespace duzuverezur
