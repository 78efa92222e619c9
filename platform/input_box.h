#pragma once

#include <QString>

namespace duzuverezur {

inline constexpr int InputBoxMaxLength = 255;

// The modal input box: a prompt over one edit line of at most 255 characters, with "OK"
// (Enter) and "Abbrechen" (Escape). Returns the text entered, or the default on cancel.
QString AskForText(const QString& caption, const QString& prompt, const QString& defaultText);

}  // namespace duzuverezur
