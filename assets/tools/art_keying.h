#pragma once

#include "assets/tools/art_quantise.h"

#include <QImage>

namespace art {

// Turns a picture rendered onto a transparent canvas into pixels for a picture that the game
// draws with pure black as its see-through colour. Half-covered edge pixels become either fully
// see-through or fully their own colour, since the board behind them is not known; artwork
// drawn in (near) black becomes see-through; dark tones left over are lifted so no dark fringe
// shows against the red and green board. The lower-left pixel is always see-through.
QuantiseInput keyOnBlack(const QImage& premultiplied);

// Opaque pictures: the rendering flattened onto black.
QuantiseInput flattenOnBlack(const QImage& premultiplied);

}  // namespace art
