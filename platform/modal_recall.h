#pragma once

namespace duzuverezur {

// A modal dialog that has been minimised all the same would leave a main window that takes no
// input at all. From here on, activating or clicking any window of the program brings such a
// dialog back, above the window it blocks.
void BringBackMinimisedModals();

}  // namespace duzuverezur
