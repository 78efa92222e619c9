#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace duzuverezur::testing {

// Once the next modal window opens (one other than `current`), runs `act` on it from the event
// loop, so that a test can answer a box that the code under test opens and waits on.
void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* current = nullptr);

// Answers the modal boxes that open while it lives, one scripted step per box, in order.
// It polls QApplication::activeModalWidget(), so it reaches boxes that run their own loops.
class ModalAnswers : public QObject {
public:
    using Step = std::function<void(QWidget* box)>;

    explicit ModalAnswers(std::deque<Step> steps);
    bool done() const { return steps_.empty(); }

private:
    void Poll();

    std::deque<Step> steps_;
    QTimer timer_;
};

// Answers: a key to the focused button, a click on a button by its text, or closing the box.
// A button that is not there is a failure, and the box is closed so that the test goes on.
void PressKey(QWidget* box, Qt::Key key);
void ClickButton(QWidget* box, const QString& text);
// Types the text into the box's edit line and presses OK.
void EnterText(QWidget* box, const QString& text);

// The text of a message box, or the caption of any window.
QString BoxText(QWidget* box);

}  // namespace duzuverezur::testing
