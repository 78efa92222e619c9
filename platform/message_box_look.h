#pragma once

#include <QMessageBox>

namespace duzuverezur {

// What every message box of the game shares: a dialog window of its own (see desktop_window.h),
// the icon of its type drawn for the screen's pixel density, room for its whole caption, and
// its own icon (box_icons.h), and its text wrapping at about half the screen's width, inside words too long for a line.
void PrepareMessageBox(QMessageBox& box, QMessageBox::Icon icon, const QString& text);

// The text with a break opportunity (an invisible zero-width space) between the characters of
// each word wider than `width` pixels in `metrics`, so that it can wrap inside that word.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace duzuverezur
