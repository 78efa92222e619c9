// Building blocks of the sound synthesiser: a seeded noise source, a
// state-variable filter, envelopes and a small room reverb. Everything works
// on double-precision sample buffers at the game's 22050 Hz rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr double SampleRate = 22050.0;
inline constexpr double Pi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Seconds to sample index (rounded down).
std::size_t at(double seconds);

// splitmix64: tiny, fast and fully specified, so every build draws the
// same numbers (the standard distributions are implementation-defined).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double uniform();     // [0, 1)
    double white();       // [-1, 1)
    double triangular();  // TPDF in (-1, 1), sum of two uniforms

private:
    std::uint64_t state_;
};

// Zero-delay-feedback state-variable filter; stays stable while its cutoff
// is swept from sample to sample.
class Svf {
public:
    struct Out {
        double low;
        double band;
        double high;
    };
    Out process(double x, double cutoffHz, double q);

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// Raised-cosine step from 0 to 1 over x in [0, 1]; clamps outside.
double smoothStep(double x);

// Attack (raised cosine) followed by exponential decay with time constant tau.
double envAttackDecay(double t, double attack, double tau);

// Attack, hold at 1 until `release` starts, then a raised-cosine release.
double envGate(double t, double attack, double releaseStart, double release);

// Adds src into dst starting at sample `offset`, scaled by gain.
void mix(Signal& dst, const Signal& src, std::size_t offset, double gain);

// Small Schroeder/Moorer room: eight damped combs into four all-passes.
// Returns dry + wet; the buffer keeps its length, so leave room for the tail.
Signal withRoom(const Signal& dry, double size, double damping, double wet);

}  // namespace synth
