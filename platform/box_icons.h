#pragma once

#include <QMessageBox>
#include <QPixmap>

namespace duzuverezur {

// The icon of a message box type, drawn for a screen of the given pixel ratio: `size` is in
// the screen's logical pixels, the pixmap has `size` × `ratio` pixels, so it stays sharp on a
// scaled screen. The style's own icons exist at one size only and come out blurred there.
QPixmap BoxIcon(QMessageBox::Icon icon, int size, qreal ratio);

}  // namespace duzuverezur
