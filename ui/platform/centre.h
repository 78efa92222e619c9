#pragma once

class QWidget;

namespace duzuverezur {

// Keeps a window centred on its screen, frame included, from the moment it is shown: placed
// at once with the best frame size known, and placed again once the window manager has
// framed it. Every window and box of the game opens this way.
void CentreOnScreen(QWidget& window);

}  // namespace duzuverezur
