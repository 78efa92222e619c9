#pragma once

#include <QMargins>
#include <QPoint>

#include <functional>

class QWidget;

namespace duzuverezur {

// Where a window's frame goes, given the margins of that frame.
using FramePlacement = std::function<QPoint(const QWidget& window, const QMargins& frame)>;

// Places a window's frame when the window is first shown: at once with the frame the window
// manager announces, and again once it has framed the window and may have placed it by its own
// rules. Later showings, such as a restore after minimising, leave it where the player put it.
void PlaceWhenFirstShown(QWidget& window, FramePlacement placement);

// Every window and box of the game opens centred on its screen, frame included.
void CentreOnScreen(QWidget& window);

// The margins the window manager puts round a window, as far as they are known yet.
QMargins FrameMargins(QWidget& window);

}  // namespace duzuverezur
