#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace duzuverezur {

// The space between the main window's frame and the help window's beside it.
inline constexpr int HelpWindowGap = 8;

// Where the help window's frame goes: beside the main window's frame where the screen has room
// for it, on the right or else on the left, with their tops level; where it has none, centred
// on the main window. Kept on the screen as far as it fits.
QPoint HelpWindowPosition(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen);

// Opens the help window there when it is first shown, the main window being `owner`.
void PlaceHelpWindow(QWidget& help, const QWidget& owner);

}  // namespace duzuverezur
