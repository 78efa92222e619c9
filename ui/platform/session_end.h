#pragma once

namespace duzuverezur {

// Ends the event loop with exit code 0, without the closing question, when the session ends:
// the session manager's log-off or shutdown, or SIGTERM, SIGHUP or SIGINT. A lost display,
// where Qt itself calls exit(1), also ends the process with code 0.
void EndQuietlyWhenSessionEnds();

// True once the session is ending; the close handler then lets the window go without asking.
bool SessionEnding();

}  // namespace duzuverezur
