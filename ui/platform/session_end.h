#pragma once

namespace duzuverezur {

// Ends the event loop with exit code 0, without the closing question, when the session ends:
// the session manager's log-off or shutdown, or SIGTERM, SIGHUP or SIGINT.
void EndQuietlyWhenSessionEnds();

// True once the session is ending; the close handler then lets the window go without asking.
bool SessionEnding();

}  // namespace duzuverezur
