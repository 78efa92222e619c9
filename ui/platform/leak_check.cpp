#include "leak_check.h"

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

namespace duzuverezur {

void RunLeakCheck() {
#ifdef DUZUVEREZUR_LEAK_CHECK
    // Honours ASAN_OPTIONS=detect_leaks; a leak ends the process with the sanitizer's exit code.
    __lsan_do_leak_check();
#endif
}

}  // namespace duzuverezur
