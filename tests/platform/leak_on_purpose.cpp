// Built only with the sanitizers: leaks on purpose, then ends the way the game ends, through
// the program's own exit handler that forces exit code 0. The test expects LeakSanitizer's
// report; without it, the sanitizer pass would not see a leak of the game either. A library's
// leftovers, as Qt's Wayland plugin leaves the keyboard library's at the end, must not be in it.
#include <xkbcommon/xkbcommon.h>

#include <QApplication>

#include "platform/session_end.h"

namespace {

int* volatile lastAllocation = nullptr;

[[gnu::noinline]] void LoseSomeMemory() {
    lastAllocation = new int[64];
    lastAllocation[0] = 1;
    lastAllocation = nullptr;  // the only pointer to it is gone
}

[[gnu::noinline]] void LeaveALibrarysStateBehind() {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES);
    static_cast<void>(context);  // never unreferenced: the library's memory stays to the end
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    duzuverezur::EndQuietlyWhenSessionEnds();
    LeaveALibrarysStateBehind();
    LoseSomeMemory();
    return 0;
}
