#pragma once

namespace duzuverezur {

// The modal message box the game flow and the highscore entry ask their questions with.
enum class MessageType { Warning, Error, Information, Confirmation };
enum class MessageButtons { Ok, YesNo };
// The button pressed; any way of closing a box other than its Yes button is not Yes.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

}  // namespace duzuverezur
