#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace duzuverezur {

// Whether the Wayland desktop the game runs on lets a client say where its windows go (KDE's
// shell offers that to every client); false on X11 and on other Wayland desktops.
bool CompositorTakesPositions();

// The frame such a desktop draws round a window, as far as the game can know it: it tells a
// client neither its title bar's height nor where its frame is. A title bar as tall as KDE's
// is at the usual font sizes, or a little taller; none elsewhere.
QMargins CompositorFrameAllowance();

// Asks such a desktop to put the top left of `window`'s frame at `frameTopLeft`, in the
// desktop's coordinates as Qt reports its screens; asked before the window is first drawn, the
// desktop places it there and nowhere else. False where the desktop offers no such request.
bool AskCompositorForPosition(QWidget& window, QPoint frameTopLeft);

}  // namespace duzuverezur
