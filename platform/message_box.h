#pragma once

#include <QString>

#include "engine/message_dialog.h"

namespace duzuverezur {

// The modal message boxes: caption and icon by type, German buttons, centred on the screen.
// A message has OK, which Enter, Escape and closing the box press too.
void ShowMessage(MessageType type, const QString& text);
// A question has "Ja" and "Nein": Enter answers Yes; Escape and closing the box answer No.
DialogAnswer AskQuestion(MessageType type, const QString& text);

}  // namespace duzuverezur
