/*
 * Draws the bevel as four lines; the second colour, drawn last, wins at the top-right and
 * bottom-left corners.
 */
#include "platform/bevel.h"

namespace duzuverezur {

void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace duzuverezur
