#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace duzuverezur {

// Asks an X11 window manager, before the window is mapped, which frame it will put round the
// window (_NET_REQUEST_FRAME_EXTENTS), and waits briefly for the answer in _NET_FRAME_EXTENTS.
// Nothing where the platform is not X11 or the window manager does not answer.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

// Asks an X11 window manager for the frame of a window of one size: a border and a title bar,
// never a maximise box, and a minimise and a close box where the window's flags ask for them.
// The toolkit's Motif hints name only the functions; these name the decorations too. Asked
// again once the window is mapped, as some window managers (openbox) lay out their title bar
// anew only when the hints change on a mapped window. Nothing where the platform is not X11.
void AskForFixedSizeFrame(QWidget& window);

}  // namespace duzuverezur
