#pragma once

#include <QString>

#include "engine/message_dialog.h"

namespace duzuverezur {

// The modal message box: caption and icon by type, German buttons, centred on the screen.
// Enter presses OK, or Yes where there is no OK; Escape and closing the box answer No.
ModalResult MessageDlg(MessageType type, const QString& text, MessageButtons buttons);

}  // namespace duzuverezur
