#pragma once

#include <QByteArrayView>
#include <QImage>

namespace duzuverezur {

// Widens an uncompressed 256-colour Windows bitmap, as the game ships its pictures, straight
// into the form the screen draws fastest: opaque, or with every pixel of the colour of its
// lower-left pixel fully transparent. A null image for anything else, which Qt's own reader
// then reads. Qt's reader takes the pixels a line at a time through a device and converts them
// afterwards, about six times the work.
QImage WidenIndexedBitmap(QByteArrayView file, bool seeThrough);

}  // namespace duzuverezur
