#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace duzuverezur {

// Asks an X11 window manager, before the window is mapped, which frame it will put round the
// window (_NET_REQUEST_FRAME_EXTENTS), and waits briefly for the answer in _NET_FRAME_EXTENTS.
// Nothing where the platform is not X11 or the window manager does not answer.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

}  // namespace duzuverezur
