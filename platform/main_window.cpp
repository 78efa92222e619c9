/*
 * Holds the main window in a QPointer, so MainWindow() returns null once that widget is destroyed.
 */
#include "platform/main_window.h"

#include <QPointer>
#include <QWidget>

namespace duzuverezur {

namespace {

QPointer<QWidget> mainWindow;

}  // namespace

void SetMainWindow(QWidget* window) { mainWindow = window; }

QWidget* MainWindow() { return mainWindow.data(); }

}  // namespace duzuverezur
