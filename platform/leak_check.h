#pragma once

namespace duzuverezur {

// In a build with LeakSanitizer, looks for leaks now and ends the process with the sanitizer's
// report if there are any. The program's own exit ends the process before LeakSanitizer's exit
// handler would run, so it calls this first. Does nothing in other builds.
void RunLeakCheck();

}  // namespace duzuverezur
