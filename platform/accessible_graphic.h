#pragma once

#include <QString>

class QWidget;

namespace duzuverezur {

// Presents the widget to assistive technology as a picture (the role Graphic) with a name and
// a description of what it shows, so that a screen reader can read a picture that carries
// text or meaning. Call it before the widget is shown.
void MakeAccessibleGraphic(QWidget& widget, const QString& name, const QString& description);

}  // namespace duzuverezur
