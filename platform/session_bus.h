#pragma once

namespace duzuverezur {

// Lets the libraries below Qt reach the desktop's session bus where one runs, and never start
// one where none does. Qt asks for the session bus as the first window is built (for the
// accessibility bridge and the desktop's menu bar); where DBUS_SESSION_BUS_ADDRESS is unset
// and no user bus listens, libdbus would "autolaunch" a bus on the X display: a dbus-launch
// and a dbus-daemon that outlive the game. To be called before the application object exists.
void UseOnlyARunningSessionBus();

}  // namespace duzuverezur
