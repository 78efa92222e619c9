#pragma once

namespace duzuverezur {

// The modal message boxes the game flow and the highscore entry speak through: a message with
// an OK button, or a question with Yes and No.
enum class MessageType { Warning, Error, Information, Confirmation };
// The answer to a question; any way of closing its box other than the Yes button is No.
enum class DialogAnswer { Yes, No };

}  // namespace duzuverezur
