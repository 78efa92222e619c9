/*
 * Answers modal boxes from a queue of steps: a 10 ms timer polls the active modal widget, and each
 * visible box not yet marked is marked and handed to the next step. PressButton and EnterText are
 * such steps. When the button or the edit line is missing, they record a test failure and close
 * the box so the test does not hang.
 */
#include "modal_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QVariant>

#include <gtest/gtest.h>

namespace duzuverezur::testing {

namespace {
constexpr const char* AnsweredProperty = "answeredByTest";
}

ModalAnswers::ModalAnswers(std::deque<Step> steps) : steps_(std::move(steps)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswers::Poll);
    timer_.start(10);
}

void ModalAnswers::Poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || steps_.empty() || box->property(AnsweredProperty).toBool() || !box->isVisible()) {
        return;
    }
    // The box is marked before its step runs, so a box still open on a later tick does not get a
    // second step.
    box->setProperty(AnsweredProperty, true);
    const Step step = steps_.front();
    steps_.pop_front();
    step(box);
}

void PressButton(QWidget* box, const QString& text) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in " << box->objectName().toStdString();
    box->close();
}

void EnterText(QWidget* box, const QString& text) {
    auto* edit = box->findChild<QLineEdit*>();
    if (edit == nullptr) {
        ADD_FAILURE() << "no edit line in " << box->objectName().toStdString();
        box->close();
        return;
    }
    edit->setText(text);
    PressButton(box, QStringLiteral("OK"));
}

}  // namespace duzuverezur::testing
