#pragma once

namespace duzuverezur {

// Qt reports a display it cannot reach in several lines and then aborts. Between these two
// calls, around the creation of the application object, Qt's messages are held back: if the
// window system cannot be opened, the program says so in one line on stderr and ends with exit
// code 0; otherwise the messages held back are passed on as they came.
void BeginOpeningTheDisplay();
void EndOpeningTheDisplay();

}  // namespace duzuverezur
