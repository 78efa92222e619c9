/*
 * Turns a floating-point Signal into a complete mono 8-bit WAVE file image and stores it. toPcm8
 * high-pass filters the signal, fades its ends, scales its peak and dithers it to unsigned bytes.
 * encodeWave wraps those bytes in RIFF, "fmt ", "fact" and "data" chunks, and writeFile puts the
 * result on disk. The calls share no state.
 */
#include "assets/tools/synth_wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

namespace {

// Fades long enough to hide any step at the ends, short enough not to blunt
// an attack placed a few milliseconds in.
constexpr double FadeIn = 0.002;
constexpr double FadeOut = 0.015;

void removeDc(Signal& s) {
    // One-pole high-pass at about 15 Hz, run forwards and backwards so it
    // shifts no phase and leaves no start-up step.
    const double r = std::exp(-2.0 * Pi * 15.0 / SampleRate);
    for (int pass = 0; pass < 2; ++pass) {
        double prevIn = 0.0;
        double prevOut = 0.0;
        for (double& x : s) {
            // y[n] = x[n] - x[n-1] + r*y[n-1]; both state values restart at zero for each pass.
            const double y = x - prevIn + r * prevOut;
            prevIn = x;
            prevOut = y;
            x = y;
        }
        // Reversing after each of the two passes leaves the samples in their original order at the
        // end.
        std::reverse(s.begin(), s.end());
    }
}

void fadeEnds(Signal& s) {
    // Both fade lengths are clamped to the signal's size, so a short signal is faded over its
    // whole length and an empty one is left untouched.
    const std::size_t in = std::min(s.size(), at(FadeIn));
    const std::size_t out = std::min(s.size(), at(FadeOut));
    for (std::size_t i = 0; i < in; ++i) s[i] *= smoothStep(static_cast<double>(i) / in);
    for (std::size_t i = 0; i < out; ++i) {
        s[s.size() - 1 - i] *= smoothStep(static_cast<double>(i) / out);
    }
}

// Little-endian: low byte first.
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The array reference takes a four-letter literal plus its terminator, and only the four letters
// are written.
void putTag(std::vector<std::uint8_t>& b, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> toPcm8(Signal signal, double peakDb, std::uint64_t ditherSeed) {
    removeDc(signal);
    fadeEnds(signal);
    double peak = 0.0;
    for (const double x : signal) peak = std::max(peak, std::abs(x));
    // For example, peakDb = -6 gives a peak of about 63.6 units around 128. A silent signal gets
    // scale 0, so every byte rests on 128 plus dither.
    const double scale = peak > 0.0 ? 127.0 * std::pow(10.0, peakDb / 20.0) / peak : 0.0;

    Noise dither(ditherSeed);
    std::vector<std::uint8_t> pcm;
    pcm.reserve(signal.size());
    for (const double x : signal) {
        // Adding 0.5 before the floor rounds to the nearest step.
        const double v = std::floor(128.0 + x * scale + dither.triangular() + 0.5);
        pcm.push_back(static_cast<std::uint8_t>(std::clamp(v, 1.0, 254.0)));
    }
    return pcm;
}

std::vector<std::uint8_t> encodeWave(const std::vector<std::uint8_t>& pcm) {
    const auto n = static_cast<std::uint32_t>(pcm.size());
    // RIFF chunks have even length, so odd data gets one zero pad byte. The byte counts in the
    // RIFF size but not in the data size.
    const std::uint32_t pad = n % 2;
    std::vector<std::uint8_t> b;
    // 58 header bytes: 12 for RIFF/WAVE, 26 for "fmt ", 12 for "fact" and 8 for the data header.
    b.reserve(58 + n + pad);
    putTag(b, "RIFF");
    // Counts everything after this field. For n = 1001: 4 + 26 + 12 + 1010 = 1052.
    put32(b, 4 + (8 + 18) + (8 + 4) + (8 + n + pad));
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 18);
    put16(b, 1);      // PCM
    put16(b, 1);      // mono
    put32(b, 22050);  // samples per second
    put32(b, 22050);  // bytes per second
    put16(b, 1);      // block align
    put16(b, 8);      // bits per sample
    put16(b, 0);      // extra size
    putTag(b, "fact");
    put32(b, 4);
    // With one byte per mono sample, the sample count equals n.
    put32(b, n);
    putTag(b, "data");
    put32(b, n);
    b.insert(b.end(), pcm.begin(), pcm.end());
    if (pad != 0) b.push_back(0);
    return b;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // False if either the open or the write failed.
    return static_cast<bool>(f);
}

}  // namespace synth
