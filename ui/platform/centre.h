#pragma once

#include <QMargins>

class QWidget;

namespace duzuverezur {

// Centres a window on its screen, frame included, when it is first shown: placed at once with
// the frame the window manager announces, and placed again once it has framed the window.
// Later showings, such as a restore after minimising, leave it where the player put it.
void CentreOnScreen(QWidget& window);

// The margins the window manager puts round a window, as far as they are known yet.
QMargins FrameMargins(QWidget& window);

}  // namespace duzuverezur
