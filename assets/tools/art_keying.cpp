/*
 * Converts a Qt rendering into QuantiseInput pixels, either keyed on black or flattened onto
 * black. keyOnBlack reads straight (non-premultiplied) ARGB and decides for each pixel, by its
 * alpha and then its luma, whether it stays drawn or joins the see-through mask. flattenOnBlack
 * reads premultiplied ARGB, keeps the colour channels as they are and leaves the mask empty.
 */
#include "assets/tools/art_keying.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int CoverageThreshold = 128;  // alpha at or above which a pixel is drawn
constexpr double KeyBelow = 40.0;       // luma below this counts as drawn black: see-through
constexpr double LiftBelow = 84.0;      // darker drawn pixels are brightened up to this luma

double luma(double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; }

}  // namespace

QuantiseInput keyOnBlack(const QImage& premultiplied) {
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32);
    QuantiseInput out;
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    // Every pixel starts see-through. Only a pixel that passes both the coverage test and the luma
    // test below is cleared in the mask and given a colour, so keyed pixels keep the default black
    // Rgb.
    out.keyed.assign(out.pixels.size(), true);
    for (int y = 0; y < out.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * out.width + x;
            const QRgb p = row[x];
            if (qAlpha(p) < CoverageThreshold) continue;
            double r = qRed(p), g = qGreen(p), b = qBlue(p);
            const double l = luma(r, g, b);
            if (l < KeyBelow) continue;
            if (l < LiftBelow) {
                // All three channels are scaled by the same factor, which raises the luma to
                // LiftBelow while keeping the hue, until a channel clips at 255. For example, a
                // luma of 42 gives a factor of 2.
                const double scale = LiftBelow / l;
                r = std::min(255.0, r * scale);
                g = std::min(255.0, g * scale);
                b = std::min(255.0, b * scale);
            }
            out.pixels[i] = Rgb{static_cast<std::uint8_t>(std::lround(r)), static_cast<std::uint8_t>(std::lround(g)),
                                static_cast<std::uint8_t>(std::lround(b))};
            out.keyed[i] = false;
        }
    }
    // Forces the lower-left pixel into the mask, whatever was drawn there, so that this corner
    // always holds the key colour.
    out.keyed[static_cast<std::size_t>(out.height - 1) * out.width] = true;
    return out;
}

QuantiseInput flattenOnBlack(const QImage& premultiplied) {
    // Premultiplied colour over black is the premultiplied colour itself.
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QuantiseInput out;
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                Rgb{static_cast<std::uint8_t>(qRed(row[x])), static_cast<std::uint8_t>(qGreen(row[x])),
                    static_cast<std::uint8_t>(qBlue(row[x]))};
    }
    return out;
}

}  // namespace art
