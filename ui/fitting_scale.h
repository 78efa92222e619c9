#pragma once

#include <QApplication>
#include <QSize>

#include <memory>

namespace duzuverezur {

// The largest window of the game, the main window (600 × 468 with its menu bar) with a window
// manager's frame round it, up to 40 pixels tall, in pixels at scale 1.
inline constexpr QSize LargestWindowWithFrame(620, 508);

// The main window's menu bar, part of LargestWindowWithFrame, at scale 1. Its text keeps the
// desktop's size where the windows come down to a smaller scale, so it takes that much more room.
inline constexpr int MenuBarHeight = 18;

// The steps in which desktops offer their scales (100 %, 125 %, 150 % …).
inline constexpr qreal ScaleStep = 0.25;

// The scale at which to show windows of `window` pixels (at scale 1) on a screen of
// `screenPixels` device pixels: the scale in force where they fit, fractions included, else the
// largest step below it at which they fit with their menu bar still at `scale`, down to 1.
qreal FittingScale(QSize screenPixels, qreal scale, QSize window = LargestWindowWithFrame);

// How much larger the desktop's text is than text at the scale the windows are shown at: 1 where
// they fit at the desktop's scale. Menus and boxes are made that much larger, so that no text
// of theirs is smaller than the desktop's own.
qreal TextEnlargement();

// The application object, at a scale at which the game's windows fit on the primary screen.
// Where they would not fit at the scale in force (a scale factor set for a larger screen), the
// application is made again at the fitting scale, before any window exists, and its font
// enlarged back to the desktop's size.
std::unique_ptr<QApplication> CreateApplicationThatFits(int& argc, char** argv);

}  // namespace duzuverezur
