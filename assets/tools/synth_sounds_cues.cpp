#include "assets/tools/synth_sounds.h"
#include "assets/tools/synth_voices.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A warm, low buzz: a band-limited saw with a gentle tilt and two slightly
// detuned voices, so it says "no" without rasping.
void addBuzz(Signal& out, double start, double length, double hz, double gain) {
    const std::size_t begin = at(start);
    const std::size_t end = std::min(out.size(), at(start + length));
    const int harmonics = static_cast<int>(3000.0 / hz);
    constexpr double Detune[2] = {-0.004, 0.004};
    double phase[2] = {0.0, 0.0};
    for (std::size_t i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / SampleRate;
        // Sags a little in pitch and level, like a reluctant "nuh-uh".
        const double env = envGate(t, 0.02, length - 0.08, 0.08) * (0.5 + 0.5 * std::exp(-t / 0.12));
        const double droop = 1.0 - 0.03 * smoothStep(t / length);
        double acc = 0.0;
        for (int v = 0; v < 2; ++v) {
            phase[v] += 2.0 * Pi * hz * (1.0 + Detune[v]) * droop / SampleRate;
            for (int h = 1; h <= harmonics; ++h) {
                acc += std::sin(h * phase[v]) / h * std::exp(-h * hz / 1200.0);
            }
        }
        out[i] += gain * env * acc;
    }
}

}  // namespace

Signal makeFehler(std::size_t samples) {
    Signal s(samples, 0.0);
    addBuzz(s, 0.005, 0.26, 196.0, 1.0);
    addBuzz(s, 0.34, 0.42, 165.0, 1.0);
    return withRoom(s, 0.3, 0.5, 0.2);
}

Signal makeVerloren(std::size_t samples) {
    Signal s(samples, 0.0);
    // G4, E flat 4, then a long C4 that sags a little: C minor, falling.
    addReed(s, {0.005, 0.15, 67, 0.9});
    addReed(s, {0.18, 0.15, 63, 0.9});
    addReed(s, {0.35, 0.34, 60, 1.0}, -0.5);
    addBass(s, {0.35, 0.2, 48, 0.35});
    return withRoom(s, 0.3, 0.45, 0.3);
}

}  // namespace synth
