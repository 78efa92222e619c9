#pragma once

#include <QFont>

namespace duzuverezur {

// The window layouts name fonts of another desktop; on Linux these resolve to metric-compatible
// fonts where installed (Liberation Sans for Arial) and to DejaVu Sans otherwise.
QFont MsSansSerif(int pixelHeight, bool bold = false);
QFont Arial(int pixelHeight, bool bold = false);

}  // namespace duzuverezur
