#include "platform/panel.h"

#include <QPainter>

#include "platform/bevel.h"

namespace duzuverezur {

Panel::Panel(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setText(const QString& text) {
    if (text != text_) {
        text_ = text;
        update();
    }
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    DrawBevel(painter, rect(), BevelLight, BevelShadow);
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1), BevelShadow, BevelLight);
    painter.setFont(font());
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace duzuverezur
