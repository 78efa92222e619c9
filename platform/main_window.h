#pragma once

class QWidget;

namespace duzuverezur {

// The program's main window, which every dialog and box belongs to. Null until one is named.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

}  // namespace duzuverezur
