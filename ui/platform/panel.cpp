/*
 * Draws a counter panel: the face colour fills the whole rectangle, two bevelled rings frame its
 * edge, and the text is centred on top. Changing the text schedules a repaint only when the text
 * differs.
 */
#include "panel.h"

#include <QPainter>

namespace duzuverezur {

namespace {

const QColor BevelLight(255, 255, 255);
const QColor BevelShadow(128, 128, 128);

void Bevel(QPainter& painter, QRect r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

Panel::Panel(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // The paint event fills every pixel itself, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setText(const QString& text) {
    // Setting the same text again causes no repaint.
    if (text != text_) {
        text_ = text;
        update();
    }
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    // The outer ring is light at the top and left, and the inner ring, one pixel further in, swaps
    // the two colours.
    Bevel(painter, rect(), BevelLight, BevelShadow);
    Bevel(painter, rect().adjusted(1, 1, -1, -1), BevelShadow, BevelLight);
    painter.setFont(font());
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace duzuverezur
