#include "modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace duzuverezur::testing {

void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* current) {
    auto* timer = new QTimer(qApp);
    auto started = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, act, current, started] {
        QWidget* modal = QApplication::activeModalWidget();
        if (++*started > 500) {  // five seconds: give up rather than hang the suite
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        if (!modal || modal == current || !modal->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}

void PressKey(QWidget* box, Qt::Key key) {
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
    ADD_FAILURE() << "no button " << text.toStdString();
}

QString BoxText(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        return message->text();
    }
    return box->windowTitle();
}

}  // namespace duzuverezur::testing
