#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace duzuverezur::testing {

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

// Steps for the usual answers.
void PressButton(QWidget* box, const QString& text);
void EnterText(QWidget* box, const QString& text);

}  // namespace duzuverezur::testing
