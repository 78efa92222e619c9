#pragma once

#include "assets/tools/art_indexed_image.h"

#include <vector>

namespace art {

struct QuantiseInput {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // width * height, rows top to bottom
    std::vector<bool> keyed;  // empty, or true where the pixel is the transparent black
};

struct QuantiseOptions {
    int colours = 256;   // palette entries the picture may use
    bool dither = true;  // Floyd-Steinberg error diffusion
};

// Builds a palette for this one picture (median cut, refined by a few k-means rounds) and maps
// the pixels onto it. With a key mask, index 0 is pure black and holds exactly the keyed pixels;
// no other pixel ever maps to it, and the error diffusion never crosses into keyed pixels.
IndexedImage quantise(const QuantiseInput& input, const QuantiseOptions& options);

}  // namespace art
