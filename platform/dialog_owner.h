#pragma once

class QWidget;

namespace duzuverezur {

// The program's main window, which every dialog and box belongs to. Null until one is named.
void SetDialogOwner(QWidget* window);
QWidget* DialogOwner();

}  // namespace duzuverezur
