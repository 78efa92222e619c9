#pragma once

namespace duzuverezur {

// Ends the program with exit code 0, without the closing question and without saving anything,
// when the session ends: SIGTERM, SIGHUP or SIGINT, or the session manager's log-off or shutdown.
// With no modal box open the event loop just ends. With one open the process ends on the spot:
// a box's nested loop would only return to a caller that asks again. A log-off that the session
// manager cancels changes nothing. A lost display, where Qt itself calls exit(1), also ends the
// process with code 0.
void EndQuietlyWhenSessionEnds();

}  // namespace duzuverezur
