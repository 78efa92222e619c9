#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace duzuverezur {

// Sets one colour of a widget's palette: how the layouts give captions, faces and buttons
// their colours without a style sheet.
inline void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace duzuverezur
