#pragma once

// Every picture the game ships, with the pixel size it is rendered at. "keyed" pictures are
// drawn transparent by the game: their lower-left pixel is pure black and every pure black
// pixel lets the board show through.

#include <array>
#include <string_view>

namespace art {

struct PictureEntry {
    std::string_view name;  // source is <name>.svg, output <name>.bmp (and <name>@2x.bmp ...)
    int width;
    int height;
    bool keyed;
};

inline constexpr std::array<PictureEntry, 21> Pictures{{
    {"background", 600, 450, false},
    {"s1", 30, 30, true},
    {"s2", 30, 30, true},
    {"s3", 30, 30, true},
    {"s4", 30, 30, true},
    {"s5", 30, 30, true},
    {"s6", 30, 30, true},
    {"s7", 30, 30, true},
    {"s8", 30, 30, true},
    {"s9", 30, 30, true},
    {"s10", 30, 30, true},
    {"s11", 30, 30, true},
    {"s12", 30, 30, true},
    {"s13", 30, 30, true},
    {"s14", 30, 30, true},
    {"s15", 30, 30, true},
    {"s16", 30, 30, true},
    {"dir1", 50, 50, true},
    {"dir2", 50, 50, true},
    {"title", 380, 285, false},
    {"highscore", 400, 300, false},
}};

// Every picture is also rendered at these whole multiples of its size, for screens with that
// device pixel ratio, as <name>@<scale>x.bmp; the icon as mainicon@<scale>x.png.
inline constexpr std::array<int, 2> HighScales{2, 3};

inline constexpr std::string_view IconName = "mainicon";
inline constexpr int IconSize = 32;

}  // namespace art
