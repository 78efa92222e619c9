#pragma once

#include <QString>

namespace art {

// SVG path data for a line of text with its baseline starting at (0, 0), so lettering can be
// stored in the sources as outlines and does not depend on the fonts of the machine.
QString textPathData(const QString& family, int weight, int pixelSize, const QString& text);

}  // namespace art
