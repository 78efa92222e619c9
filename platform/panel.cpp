/*
 * Draws a panel face, nested bevels and a centred caption, and tells accessibility clients of each
 * change of caption.
 */
#include "platform/panel.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

#include "platform/bevel.h"
#include "platform/panel_accessibility.h"

namespace duzuverezur {

Panel::Panel(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallPanelAccessibility();
}

void Panel::setText(const QString& text) {
    if (text != text_) {
        // Built before text_ changes, so the event carries the old text as well as the new.
        QAccessibleTextUpdateEvent textChanged(this, 0, text_, text);
        text_ = text;
        update();
        QAccessible::updateAccessibility(&textChanged);
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

// The offset is unused; a scale of 2.4 rounds to a bevel width of 2, and any scale below 1.5 keeps
// 1.
void Panel::setSceneScale(qreal scale, QPointF) { bevelWidth_ = std::max(1, qRound(scale)); }

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    for (int line = 0; line < bevelWidth_; ++line) {
        // Each ring of the raised bevel is matched by one of the lowered bevel bevelWidth_ pixels
        // further in.
        const int outer = line, inner = bevelWidth_ + line;
        DrawBevel(painter, rect().adjusted(outer, outer, -outer, -outer), BevelLight, BevelShadow);
        DrawBevel(painter, rect().adjusted(inner, inner, -inner, -inner), BevelShadow, BevelLight);
    }
    painter.setFont(font());
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace duzuverezur
