#include "platform/flat_button.h"

#include <QPainter>

#include "platform/bevel.h"

namespace duzuverezur {

FlatButton::FlatButton(QWidget* parent, const QString& name, const QString& caption) : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setAutoRaise(true);  // repaints as the pointer comes and goes
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = isDown();
    if (pressed) {
        DrawBevel(painter, rect(), BevelShadow, BevelLight);
    } else if (underMouse() && isEnabled()) {
        DrawBevel(painter, rect(), BevelLight, BevelShadow);
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    // A pressed caption sinks by a pixel, as under a lowered bevel.
    painter.drawText(rect().translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text());
}

}  // namespace duzuverezur
