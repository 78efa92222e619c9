#pragma once

#include <QWidget>

#include <functional>

namespace duzuverezur::testing {

// Once the next modal window opens (one other than `current`), runs `act` on it from the event
// loop, so that a test can answer a box that the code under test opens and waits on.
void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* current = nullptr);

// Answers: a key to the focused button, a click on a button by its text, or closing the box.
void PressKey(QWidget* box, Qt::Key key);
void ClickButton(QWidget* box, const QString& text);

// The text of a message box, or the caption of any window.
QString BoxText(QWidget* box);

}  // namespace duzuverezur::testing
