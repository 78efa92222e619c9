#pragma once

#include <QMargins>
#include <Qt>

#include <array>
#include <cstdint>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace duzuverezur {

// Asks an X11 window manager that says it can (_NET_SUPPORTED), before the window is mapped,
// which frame it will put round the window (_NET_REQUEST_FRAME_EXTENTS). It does not wait: the
// answer comes as a property of the window, read by AnnouncedFrameExtents. Nothing where the
// platform is not X11 or the window manager cannot.
void AskForFrameExtents(QWidget& window);

// Calls `changed` whenever the window manager announces a frame for the window anew, for as
// long as the window lives or until the watcher returned is deleted; null where the platform
// is not X11. Every event from the X server passes the watcher while it lives.
QObject* WatchFrameExtents(QWidget& window, std::function<void()> changed);

// The frame the window manager has announced for the window (_NET_FRAME_EXTENTS), if it has, in
// the widget's own pixels at the window's scale, rounded up: at a fractional scale a window
// placed or sized to fit with its frame must not be a pixel too large.
std::optional<QMargins> AnnouncedFrameExtents(const QWidget& window);

// Asks an X11 window manager for the frame of a window of one size: a border and a title bar,
// never a maximise box, and a minimise and a close box where the window's flags ask for them.
// The toolkit's Motif hints name only the functions; these name the decorations too. Asked
// again once the window is mapped, as some window managers (openbox) lay out their title bar
// anew only when the hints change on a mapped window. Nothing where the platform is not X11.
void AskForFixedSizeFrame(QWidget& window);

// Where the X server's keyboard focus is on the window already but the toolkit does not know
// it (a window manager that refused to activate a modal box on a click on its main window kept
// the focus there, and no focus event comes once the box has closed), the toolkit is told, so
// that the window's shortcuts work at once. Nothing where the platform is not X11.
void SyncX11KeyboardFocus(QWidget& window);

// Asks an X11 window manager that says it can to make a shown window full screen or to leave
// full screen (_NET_WM_STATE, full screen alone), as its own keys would; whether the window is
// maximised stays as it is. Qt's own request takes the maximised state off and puts it back on
// around it, and mutter then keeps the maximised size as the window's normal size, which an
// un-maximise gives back. False, asking nothing, where the platform is not X11, the window
// manager cannot, or the window is not on the screen.
bool AskForFullScreen(QWidget& window, bool fullScreen);

// The _MOTIF_WM_HINTS of a fixed-size window with these flags: flags, functions, decorations,
// input mode, status.
std::array<uint32_t, 5> FixedSizeMotifHints(Qt::WindowFlags flags);

}  // namespace duzuverezur
