#pragma once

class QWidget;

namespace duzuverezur {

// Keeps a fixed-size window at its size, and asks for a frame without a maximise box (see
// x11_frame.h). Where the compositor maximises it or makes it full screen all the same (on Wayland it may, and the client must then fill the size it is given),
// the window takes that size for a moment, its content unmoved, and asks to be normal again.
void KeepFixedSize(QWidget& window);

}  // namespace duzuverezur
