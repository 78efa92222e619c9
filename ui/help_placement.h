#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace duzuverezur {

// The space between the main window's frame and the help window's beside it.
inline constexpr int HelpWindowGap = 8;
// The narrowest the help window's frame is made to fit beside the main window; on less room
// than this it would be no help to read.
inline constexpr int HelpWindowNarrowest = 320;

// Where the help window's frame goes, and how large it is: no larger than the screen; beside the
// main window's frame where the screen has room for it, on the right or else on the left, with
// their tops level; where neither side has room for its width, narrowed to the wider side's room
// if that is at least HelpWindowNarrowest; else centred on the main window. Kept on the screen.
QRect HelpWindowFrame(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen);

// Sizes the help window, of `helpFrame` with its frame, to fit there and opens it there when it
// is first shown, the main window being `owner`.
void PlaceHelpWindow(QWidget& help, const QWidget& owner);

}  // namespace duzuverezur
