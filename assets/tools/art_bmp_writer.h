#pragma once

#include "assets/tools/art_indexed_image.h"

#include <cstdint>
#include <vector>

namespace art {

// The bytes of an uncompressed 8-bit BMP (BITMAPINFOHEADER, bottom-up rows, all 256 palette
// entries). Written by hand: QImage's writer shrinks small palettes to 4 bits per pixel.
std::vector<std::uint8_t> encodeBmp8(const IndexedImage& image);

}  // namespace art
