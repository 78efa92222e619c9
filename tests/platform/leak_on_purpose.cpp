// Built only with the sanitizers: leaks on purpose, then ends the way the game ends, through
// the program's own exit handler that forces exit code 0. The test expects LeakSanitizer's
// report; without it, the sanitizer pass would not see a leak of the game either.
#include <QApplication>

#include "platform/session_end.h"

namespace {

int* volatile lastAllocation = nullptr;

[[gnu::noinline]] void LoseSomeMemory() {
    lastAllocation = new int[64];
    lastAllocation[0] = 1;
    lastAllocation = nullptr;  // the only pointer to it is gone
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    duzuverezur::EndQuietlyWhenSessionEnds();
    LoseSomeMemory();
    return 0;
}
