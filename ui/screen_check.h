#pragma once

#include <QSize>

namespace duzuverezur {

inline constexpr int MinimumScreenWidth = 800;
inline constexpr int MinimumScreenHeight = 600;

// Each dimension is tested by itself.
constexpr bool ScreenLargeEnough(QSize pixels) {
    return pixels.width() >= MinimumScreenWidth && pixels.height() >= MinimumScreenHeight;
}

// The primary screen's size in device pixels.
QSize PrimaryScreenPixels();

// Returns only when the screen is large enough; otherwise says so and ends the process (code 0).
void CheckScreenSize();

}  // namespace duzuverezur
