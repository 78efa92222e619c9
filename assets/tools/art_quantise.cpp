/*
 * Reduces a picture to a palette of at most options.colours entries and maps each pixel onto it.
 * quantise counts the distinct colours of the unkeyed pixels. If they fit, they become the palette
 * directly; otherwise medianCut splits the weighted colour histogram into boxes and refines the
 * box means with Lloyd rounds. The palette is then rounded to bytes, and the pixels are mapped to
 * their nearest entry in row order, optionally with error diffusion on a floating-point copy of
 * the pixels.
 */
#include "assets/tools/art_quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace art {
namespace {

// One distinct colour of the histogram, weighted by the number of pixels that have it.
struct Entry {
    std::array<int, 3> c;
    double weight;
};

// Channel weights for distances: the eye is most sensitive to green, least to blue.
constexpr std::array<double, 3> Weight{3.0, 4.0, 2.0};

// Squared distance with each channel's difference scaled by Weight. Palette fitting and pixel
// mapping both use it, so they agree on which colour is nearest.
double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    double d = 0;
    for (int k = 0; k < 3; ++k) d += Weight[k] * (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}

struct Box {
    std::size_t begin, end;
    double error;  // weighted squared error around the mean
    int axis;      // channel with the largest spread
};

// Each channel's weighted spread is computed as sumSq minus sum squared over w, then scaled by the
// channel weight. The box's error is the total of the three, and its axis is the channel with the
// largest one.
Box makeBox(const std::vector<Entry>& entries, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{}, sumSq{};
    double w = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int k = 0; k < 3; ++k) {
            sum[k] += entries[i].weight * entries[i].c[k];
            sumSq[k] += entries[i].weight * entries[i].c[k] * entries[i].c[k];
        }
        w += entries[i].weight;
    }
    Box box{begin, end, 0, 0};
    double best = -1;
    for (int k = 0; k < 3; ++k) {
        const double var = Weight[k] * (sumSq[k] - sum[k] * sum[k] / w);
        box.error += var;
        if (var > best) best = var, box.axis = k;
    }
    // A single distinct colour cannot be split, so its error is set to zero and it is never chosen
    // as the worst box.
    if (end - begin < 2) box.error = 0;
    return box;
}

std::vector<std::array<double, 3>> medianCut(std::vector<Entry> entries, int colours) {
    std::vector<Box> boxes{makeBox(entries, 0, entries.size())};
    while (static_cast<int>(boxes.size()) < colours) {
        auto worst =
            std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.error < b.error; });
        // Once every box has zero error, no split can help, so fewer boxes than requested may
        // remain.
        if (worst->error <= 0) break;
        const Box box = *worst;
        const int axis = box.axis;
        // Ties on the axis fall back to comparing the whole colour, so the order, and with it the
        // cut, does not depend on how the sort treats equal keys.
        std::sort(entries.begin() + box.begin, entries.begin() + box.end, [axis](const Entry& a, const Entry& b) {
            return a.c[axis] != b.c[axis] ? a.c[axis] < b.c[axis] : a.c < b.c;
        });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += entries[i].weight;
        double run = 0;
        // The cut goes after the first entry whose running weight reaches half of the box's total,
        // and never past end - 1, so both halves get at least one entry. For example, weights 1,
        // 1, 6 give a total of 8; the running weights 1 and 2 never reach 4, so the cut falls
        // before the last entry.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            run += entries[i].weight;
            cut = i + 1;
            if (run >= total / 2) break;
        }
        *worst = makeBox(entries, box.begin, cut);
        boxes.push_back(makeBox(entries, cut, box.end));
    }
    std::vector<std::array<double, 3>> means;
    for (const Box& box : boxes) {
        std::array<double, 3> sum{};
        double w = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int k = 0; k < 3; ++k) sum[k] += entries[i].weight * entries[i].c[k];
            w += entries[i].weight;
        }
        // Every box holds at least one entry of positive weight, so w is never zero here.
        means.push_back({sum[0] / w, sum[1] / w, sum[2] / w});
    }

    // A few Lloyd rounds pull the box means onto the colours that matter most.
    for (int round = 0; round < 6; ++round) {
        // Each round assigns every histogram colour to its nearest mean and recomputes each mean
        // as a weighted average. A mean that attracts no colour keeps its previous value.
        std::vector<std::array<double, 4>> acc(means.size(), {0, 0, 0, 0});
        for (const Entry& e : entries) {
            const std::array<double, 3> c{double(e.c[0]), double(e.c[1]), double(e.c[2])};
            std::size_t best = 0;
            double bestD = std::numeric_limits<double>::max();
            for (std::size_t j = 0; j < means.size(); ++j) {
                const double d = distance(c, means[j]);
                if (d < bestD) bestD = d, best = j;
            }
            for (int k = 0; k < 3; ++k) acc[best][k] += e.weight * c[k];
            acc[best][3] += e.weight;
        }
        for (std::size_t j = 0; j < means.size(); ++j)
            if (acc[j][3] > 0) means[j] = {acc[j][0] / acc[j][3], acc[j][1] / acc[j][3], acc[j][2] / acc[j][3]};
    }
    return means;
}

// Means are real numbers, so they are rounded to the nearest whole value and clamped to 0..255.
std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

IndexedImage quantise(const QuantiseInput& input, const QuantiseOptions& options) {
    const std::size_t count = static_cast<std::size_t>(input.width) * input.height;
    const bool hasKey = !input.keyed.empty();
    // Without a mask, every pixel counts as unkeyed.
    auto isKeyed = [&](std::size_t i) { return hasKey && input.keyed[i]; };

    std::map<std::array<int, 3>, double> histogram;  // ordered, so the result is reproducible
    for (std::size_t i = 0; i < count; ++i)
        if (!isKeyed(i)) histogram[{input.pixels[i].r, input.pixels[i].g, input.pixels[i].b}] += 1;

    // With a key, index 0 is reserved for the transparent black, so the picture's own colours
    // start at 1 with one entry fewer: 256 colours leave 255.
    const int first = hasKey ? 1 : 0;
    const int available = options.colours - first;

    IndexedImage out;
    out.width = input.width;
    out.height = input.height;
    out.pixels.assign(count, 0);

    std::vector<std::array<double, 3>> palette;
    if (static_cast<int>(histogram.size()) <= available) {
        for (const auto& [c, w] : histogram) palette.push_back({double(c[0]), double(c[1]), double(c[2])});
    } else {
        std::vector<Entry> entries;
        for (const auto& [c, w] : histogram) entries.push_back({c, w});
        palette = medianCut(std::move(entries), available);
    }
    for (std::size_t j = 0; j < palette.size(); ++j) {
        Rgb c{toByte(palette[j][0]), toByte(palette[j][1]), toByte(palette[j][2])};
        // Index 0 alone may be pure black in a keyed picture.
        if (hasKey && c == Rgb{0, 0, 0}) c = Rgb{1, 1, 1};
        out.palette[first + j] = c;
        // The working palette takes the rounded byte values, so matching and error diffusion use
        // exactly the colours the output holds.
        palette[j] = {double(c.r), double(c.g), double(c.b)};
    }

    auto nearest = [&](const std::array<double, 3>& c) {
        std::size_t best = 0;
        double bestD = std::numeric_limits<double>::max();
        for (std::size_t j = 0; j < palette.size(); ++j) {
            const double d = distance(c, palette[j]);
            if (d < bestD) bestD = d, best = j;
        }
        return best;
    };

    const int w = input.width;
    std::vector<std::array<double, 3>> work(count);
    for (std::size_t i = 0; i < count; ++i)
        work[i] = {double(input.pixels[i].r), double(input.pixels[i].g), double(input.pixels[i].b)};

    for (int y = 0; y < input.height; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (isKeyed(i)) continue;  // index 0 already
            std::array<double, 3> want = work[i];
            // Diffused error can push a working value outside 0..255, so it is clamped before
            // matching, and the error passed on is measured from a colour within the byte range.
            for (double& v : want) v = std::clamp(v, 0.0, 255.0);
            const std::size_t j = nearest(want);
            out.pixels[i] = static_cast<std::uint8_t>(first + j);
            if (!options.dither) continue;
            const std::array<double, 3> err{want[0] - palette[j][0], want[1] - palette[j][1], want[2] - palette[j][2]};
            auto spread = [&](int dx, int dy, double share) {
                const int nx = x + dx, ny = y + dy;
                // Only the neighbour to the right on this row and the three on the row below
                // receive error. A keyed neighbour is skipped, and its share of the error is
                // dropped rather than handed elsewhere.
                if (nx < 0 || nx >= w || ny >= input.height) return;
                const std::size_t n = static_cast<std::size_t>(ny) * w + nx;
                if (isKeyed(n)) return;
                for (int k = 0; k < 3; ++k) work[n][k] += err[k] * share;
            };
            // Floyd-Steinberg weights: 7/16 to the right, 3/16 below left, 5/16 below and 1/16
            // below right, which sum to 1.
            spread(1, 0, 7.0 / 16);
            spread(-1, 1, 3.0 / 16);
            spread(0, 1, 5.0 / 16);
            spread(1, 1, 1.0 / 16);
        }
    }
    return out;
}

}  // namespace art
