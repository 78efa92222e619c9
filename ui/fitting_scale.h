#pragma once

#include <QApplication>
#include <QSize>

#include <memory>

namespace duzuverezur {

// The largest window of the game, the main window with a window manager's frame round it, in
// pixels at scale 1.
inline constexpr QSize LargestWindowWithFrame(620, 520);

// The scale at which to show windows of `window` pixels (at scale 1) on a screen of
// `screenPixels` device pixels: the scale in force where they fit, else the largest whole scale
// below it at which they fit, down to 1.
qreal FittingScale(QSize screenPixels, qreal scale, QSize window = LargestWindowWithFrame);

// The application object, at a scale at which the game's windows fit on the primary screen.
// Where they would not fit at the scale in force (a scale factor set for a larger screen), the
// application is made again at the fitting scale, before any window exists.
std::unique_ptr<QApplication> CreateApplicationThatFits(int& argc, char** argv);

}  // namespace duzuverezur
