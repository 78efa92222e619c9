#include "platform/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

namespace duzuverezur {

void UseOnlyARunningSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    // A systemd or elogind session's user bus listens at $XDG_RUNTIME_DIR/bus. Named in the
    // address, it is used where it runs, and where it does not the connection fails at once
    // instead of falling back to autolaunch. Without a runtime directory there is no such bus:
    // an address of no known kind makes libdbus refuse at once as well.
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray address = runtimeDir.isEmpty() ? QByteArrayLiteral("disabled:")
                                                    // A bus address escapes every byte but [-0-9A-Za-z_/.\*] as %XX.
                                                    : "unix:path=" + (runtimeDir + "/bus").toPercentEncoding("/", "~");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

}  // namespace duzuverezur
