#pragma once

#include <QByteArray>

#include <optional>

namespace duzuverezur {

// What the choice of the window system rests on, as the environment and the command line give
// it: the variables' values ("" where unset) and whether the command line names a platform.
struct SessionEnvironment {
    QByteArray qpaPlatform;         // QT_QPA_PLATFORM
    QByteArray sessionType;         // XDG_SESSION_TYPE
    QByteArray currentDesktop;      // XDG_CURRENT_DESKTOP, a colon-separated list
    QByteArray waylandDisplay;      // WAYLAND_DISPLAY
    QByteArray x11Display;          // DISPLAY
    bool platformArgument = false;  // -platform NAME
};

// The platform plugins for Qt to try in turn where the game chooses them itself, or nothing
// where Qt's own choice stands. GNOME's compositor draws no frames for Wayland clients, and
// places their dialogs where it likes: Qt's Wayland plugin then draws title bars of its own,
// foreign to the desktop, with boxes the game's dialogs do not have. Through XWayland the
// desktop frames the windows as on its X11 session, honours the game's hints and lets the game
// place its dialogs. So on a GNOME Wayland session that runs XWayland the game takes X11, with
// Wayland as the fallback; other desktops (KDE, weston, sway) stay native, and a platform that
// the user names always wins.
std::optional<QByteArray> ChosenPlatform(const SessionEnvironment& session);

// Whether the game runs as a Wayland client: Qt's platform is one of its Wayland plugins.
bool OnWayland();

// Reads the session and sets QT_QPA_PLATFORM to the chosen platforms, if any. To be called
// before the application object exists.
void ChooseWindowSystem(int argc, char** argv);

}  // namespace duzuverezur
