/*
 * Adds struck-object and sliding-air sounds into an existing buffer, summing with what is already
 * there. Every event's sample range is clamped to the buffer, so events past its end are cut off.
 * Both functions draw white noise from the caller's Noise, so the order of calls on one Noise
 * decides which noise each event gets.
 */
#include "assets/tools/synth_mechanics.h"

#include <algorithm>
#include <cmath>

namespace synth {

void addStrike(Signal& out, const Strike& s, Noise& rng) {
    // Mode ratios of a thick plastic/wooden tile; upper modes die first.
    constexpr double Ratios[4] = {1.0, 2.37, 3.91, 5.83};
    constexpr double Amps[4] = {1.0, 0.55, 0.3, 0.15};
    constexpr double Taus[4] = {0.022, 0.011, 0.006, 0.0035};
    const std::size_t begin = std::min(out.size(), at(s.time));
    // The strike lasts 0.2 × ring + 0.02 s: with ring 1 that is 0.22 s, or 4851 samples.
    const std::size_t end = std::min(out.size(), at(s.time + 0.2 * s.ring + 0.02));
    Svf contact;
    for (std::size_t i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / SampleRate;
        double acc = 0.0;
        for (int m = 0; m < 4; ++m) {
            const double hz = s.pitch * Ratios[m];
            // A 2300 Hz strike keeps its 3.91 mode (8993 Hz) but drops its 5.83 mode (13409 Hz).
            if (hz > 0.45 * SampleRate) continue;
            acc += Amps[m] * std::exp(-t / (Taus[m] * s.ring)) * std::sin(2.0 * Pi * hz * t);
        }
        const double burst = contact.process(rng.white(), s.pitch * 2.6, 0.9).band;
        acc += s.noise * 2.0 * burst * std::exp(-t / (0.0025 * s.ring));
        // The 0.4 ms raised-cosine onset (about 9 samples) keeps the first sample from jumping.
        out[i] += s.gain * smoothStep(t / 0.0004) * acc;
    }
}

void addWhoosh(Signal& out, double start, double length, double lowHz, double highHz, double gain, Noise& rng) {
    const std::size_t begin = std::min(out.size(), at(start));
    const std::size_t end = std::min(out.size(), at(start + length));
    Svf band;
    Svf body;
    for (std::size_t i = begin; i < end; ++i) {
        // The loop runs only when end > begin, so the divisor is never zero.
        const double x = static_cast<double>(i - begin) / (end - begin);  // 0..1
        const double arc = std::sin(Pi * x);
        const double env = arc * arc * (1.0 - 0.3 * x);
        // The centre reaches highHz at x = 0.5, where arc is 1, and is back at lowHz at both ends.
        const double centre = lowHz + (highHz - lowHz) * arc;
        const double w = rng.white();
        const double air = band.process(w, centre, 1.4).band;
        const double rub = body.process(w, centre * 0.4, 0.8).low;  // felt-on-wood friction
        out[i] += gain * env * (air + 0.25 * rub);
    }
}

}  // namespace synth
