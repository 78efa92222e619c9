#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace duzuverezur {

// Where a window's frame goes, given the margins of that frame.
using FramePlacement = std::function<QPoint(const QWidget& window, const QMargins& frame)>;

enum class CloseButton { Without, With };

// Everything the game asks of the window manager for one of its top-level windows lives in
// one object per window, made by one of the three functions below. At each event of the
// window it does its steps in this order:
//   made         dialogs: a dialog frame with a caption and, where asked, a close box; on X11
//                the window manager is asked for the frame it will draw (where it says it can)
//   Show         dialogs: belong to the main window, so that they stay above it, and grow wide
//                enough for the whole caption; the frame hints; at the first showing, the frame
//                is placed with the best margins known by then
//   mapped       the frame hints once more (some window managers read them only on a mapped
//                window); fixed-size windows on Wayland let their native window grow
//   Move, Resize until the first placement has settled, the frame is placed again with the
//                margins the window manager really drew
//   state change a fixed-size window that was maximised or made full screen asks to be normal
//   Hide         dialogs: the keyboard goes back to the main window
// The main window also brings back a modal dialog that the desktop minimised all the same.

// The main window: centred; the player may resize it, maximise it and make it full screen.
void MakeMainWindow(QWidget& window);
// A dialog or box: centred, kept at its size, no minimise or maximise box, above the main
// window, wide enough for its caption, handing the keyboard back when it closes.
void MakeDialogWindow(QWidget& dialog, CloseButton closeButton);
// A window of its own size, placed by `placement` when first shown.
void MakePlacedWindow(QWidget& window, FramePlacement placement);

// Makes the window full screen or leaves full screen, and leaves whether it is maximised as it
// is, so that an un-maximise after full screen gives back its normal size on every desktop.
void SetFullScreen(QWidget& window, bool fullScreen);

// The margins of the frame round a window as far as they are known so far: those the window
// manager announced last (it may announce them anew once it has seen a window's fixed size), in
// the widget's pixels and rounded up, else those Qt finds round the window; none before either.
std::optional<QMargins> FrameMarginsSoFar(const QWidget& window);

// The top left of a frame of this size centred in the available area.
QPoint CentredFrame(const QRect& available, const QSize& frame);

// How wide a window must be for a title bar to show its caption whole, buttons beside it.
int WidthForCaption(const QWidget& window);

}  // namespace duzuverezur
