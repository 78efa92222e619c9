/*
 * Decides from environment variables and the command line whether to set Qt's platform list before
 * the application exists, and tells afterwards which platform Qt took.
 */
#include "platform/window_system_choice.h"

#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <cstring>

namespace duzuverezur {

namespace {

// "GNOME", also as one entry of several ("ubuntu:GNOME") or a variant of it ("GNOME-Classic").
bool IsGnome(const QByteArray& currentDesktop) {
    // Case is ignored: "Ubuntu:GNOME-Classic" gives "ubuntu" and "gnome-classic", the second
    // matching.
    for (const QByteArray& entry : currentDesktop.toLower().split(':')) {
        if (entry == "gnome" || entry.startsWith("gnome-")) {
            return true;
        }
    }
    return false;
}

bool NamesAPlatform(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Only the exact words count; "-platform=xcb" as one argument is not recognised.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QByteArray> ChosenPlatform(const SessionEnvironment& session) {
    if (!session.qpaPlatform.isEmpty() || session.platformArgument) {
        return std::nullopt;
    }
    // Every condition must hold; an empty DISPLAY leaves no X server to take, so Qt's own choice
    // stands.
    if (session.sessionType != "wayland" || session.waylandDisplay.isEmpty() || session.x11Display.isEmpty() ||
        !IsGnome(session.currentDesktop)) {
        return std::nullopt;
    }
    // Qt tries the semicolon-separated plugins in turn: wayland only where xcb fails to load.
    return QByteArrayLiteral("xcb;wayland");
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void ChooseWindowSystem(int argc, char** argv) {
    const SessionEnvironment session{
        qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("XDG_CURRENT_DESKTOP"),
        qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),          NamesAPlatform(argc, argv)};
    if (const auto platform = ChosenPlatform(session)) {
        qputenv("QT_QPA_PLATFORM", *platform);
    }
}

}  // namespace duzuverezur
