#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace duzuverezur {

// A one-pixel bevel round the rectangle: one colour along the top and left, another along the
// bottom and right.
void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

// The colours of raised and lowered edges: white light, grey shadow.
inline const QColor BevelLight(255, 255, 255);
inline const QColor BevelShadow(128, 128, 128);

}  // namespace duzuverezur
