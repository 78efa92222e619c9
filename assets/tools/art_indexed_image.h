#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A palettised picture, rows top to bottom. Unused palette entries are black.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> pixels;  // width * height palette indices

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace art
