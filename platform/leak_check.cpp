#include "platform/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#define DUZUVEREZUR_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define DUZUVEREZUR_LEAK_CHECK 1
#endif
#endif

#ifdef DUZUVEREZUR_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#ifdef DUZUVEREZUR_LEAK_CHECK
// Libraries below Qt that keep a little memory to the end of the process, to no harm: the D-Bus
// library (without dbus_shutdown), fontconfig's caches, the Wayland client library's proxies,
// which Qt's Wayland plugin leaves to the end of the connection, and the keyboard library's
// context and compose state, which the same plugin now and then leaves behind at the end. A leak
// is passed over only where one of these libraries is on the stack that allocated it: nothing of
// the game's own is listed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libwayland-client.so\n"
           "leak:libxkbcommon.so\n";
}

// Libraries stay loaded to the end of the process in this build. Unloaded, what they still hold
// through their own variables would count as leaked with no name to it: Qt's Wayland plugin
// loads the graphics driver (Mesa) at start-up and unloads it unused, and the driver's loader
// keeps a block to the end. Defined here, this takes the place of the C library's dlclose for
// every library of the process.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace duzuverezur {

void RunLeakCheck() {
#ifdef DUZUVEREZUR_LEAK_CHECK
    // Honours ASAN_OPTIONS=detect_leaks; a leak ends the process with the sanitizer's exit code.
    __lsan_do_leak_check();
#endif
}

}  // namespace duzuverezur
