#include "platform/flat_button.h"

#include <QPainter>

#include "platform/bevel.h"

namespace duzuverezur {

namespace {

// How far the focus outline lies inside the button's edge: clear of the bevel and of a caption
// that sinks by a pixel.
constexpr int FocusInset = 3;

}  // namespace

FlatButton::FlatButton(QWidget* parent, const QString& name, const QString& caption) : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setAutoRaise(true);  // repaints as the pointer comes and goes
    setFocusPolicy(Qt::TabFocus);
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
    const QColor caption = palette().color(QPalette::ButtonText);
    if (hasFocus()) {
        painter.setPen(QPen(caption, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
    }
    painter.setFont(font());
    painter.setPen(caption);
    // A pressed caption sinks by a pixel, as under a lowered bevel.
    painter.drawText(rect().translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text());
}

}  // namespace duzuverezur
