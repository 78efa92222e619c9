/*
 * Lets tests answer modal windows that the code under test opens and waits on. WhenModalOpens and
 * ModalAnswers both poll QApplication::activeModalWidget() every 10 ms from a timer, because the
 * tested call is blocked inside the box's own event loop. ClickButton, PressKey and EnterText then
 * act on the box found, and BoxText reads it. Missing buttons or edit lines are reported as gtest
 * failures, and the box is closed so that its loop returns.
 */
#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVariant>

namespace duzuverezur::testing {

namespace {
// Marks a box that already got a step, so a box still visible at the next poll is not given a
// second step.
constexpr const char* AnsweredProperty = "answeredByTest";
}

void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* current) {
    // Parented to qApp so it outlives the caller's scope; it removes itself with deleteLater once
    // it has acted or given up.
    auto* timer = new QTimer(qApp);
    auto started = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, act, current, started] {
        QWidget* modal = QApplication::activeModalWidget();
        // 500 ticks at 10 ms each make the five seconds.
        if (++*started > 500) {  // five seconds: give up rather than hang the suite
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        // Skips `current`, so a box already open when the wait was armed is not taken for the new
        // one.
        if (!modal || modal == current || !modal->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}

ModalAnswers::ModalAnswers(std::deque<Step> steps) : steps_(std::move(steps)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswers::Poll);
    timer_.start(10);
}

void ModalAnswers::Poll() {
    QWidget* box = QApplication::activeModalWidget();
    // Once the steps run out, later boxes are left alone.
    if (box == nullptr || steps_.empty() || box->property(AnsweredProperty).toBool() || !box->isVisible()) {
        return;
    }
    box->setProperty(AnsweredProperty, true);
    const Step step = steps_.front();
    steps_.pop_front();
    step(box);
}

void PressKey(QWidget* box, Qt::Key key) {
    // Keys go to the focused child, such as the default button, or to the box itself when nothing
    // has focus.
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, key);
}

void ClickButton(QWidget* box, const QString& text) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in " << box->objectName().toStdString();
    // Closing ends the box's loop, so the blocked call returns and the test can go on.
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
    ClickButton(box, QStringLiteral("OK"));
}

QString BoxText(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        return message->text();
    }
    return box->windowTitle();
}

}  // namespace duzuverezur::testing
