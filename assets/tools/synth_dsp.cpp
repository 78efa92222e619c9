/*
 * Implements the synthesiser's shared primitives: a seeded splitmix64 noise generator, a
 * trapezoidal state-variable filter, raised-cosine envelopes, buffer mixing and a comb/all-pass
 * room. Noise, Svf, Comb and AllPass each carry their state from one call to the next, so each
 * instance must be fed its samples in time order. withRoom builds new combs and all-passes on
 * every call, so each buffer starts in a silent room.
 */
#include "assets/tools/synth_dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

// Negative times clamp to sample 0, and the cast truncates: 0.5 ms is 11.025 samples, which
// becomes index 11.
std::size_t at(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * SampleRate); }

// The state steps by the same constant on each call, so two Noise objects with the same seed give
// the same sequence. The top 53 bits of the mixed value, times 2^-53, give a double in [0, 1).
double Noise::uniform() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double Noise::white() { return 2.0 * uniform() - 1.0; }

// Draws twice per call, so using it shifts the stream for every later draw from the same Noise.
double Noise::triangular() { return uniform() - uniform(); }

// ic1_ and ic2_ hold the two integrator states, g is the cutoff prewarped through tan, and k = 1/q
// sets the damping. All three outputs come from one solve for the same sample, and low + k·band +
// high always equals x.
Svf::Out Svf::process(double x, double cutoffHz, double q) {
    // The range is 10 Hz to 0.45 × 22050 = 9922.5 Hz, which keeps the tan argument below its pole
    // at π/2 (the Nyquist frequency).
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * SampleRate);
    const double g = std::tan(Pi * fc / SampleRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Each state becomes 2v − old, the trapezoidal rule's update. This is what lets the cutoff
    // change on every sample without the filter jumping.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
}

// x = 0.5 gives 0.5 − 0.5·cos(π/2) = 0.5. The slope is zero at both ends, so joined segments do
// not click.
double smoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(Pi * x);
}

// Both pieces equal 1 at t = attack, so the curve is continuous there. At t = attack + tau it has
// fallen to e^-1 ≈ 0.37.
double envAttackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return smoothStep(t / attack);
    return std::exp(-(t - attack) / tau);
}

// The release multiplies the rising value, so a release that starts mid-attack falls from wherever
// the attack had reached. From releaseStart + release onwards the result is 0.
double envGate(double t, double attack, double releaseStart, double release) {
    if (t < 0.0) return 0.0;
    const double up = attack > 0.0 ? smoothStep(t / attack) : 1.0;
    if (t < releaseStart) return up;
    return up * (1.0 - smoothStep((t - releaseStart) / release));
}

// Samples that would land past dst's end are dropped, so dst never grows.
void mix(Signal& dst, const Signal& src, std::size_t offset, double gain) {
    for (std::size_t i = 0; i < src.size() && offset + i < dst.size(); ++i) {
        dst[offset + i] += gain * src[i];
    }
}

namespace {

// Delays by line_.size() samples. Before feedback, the delayed sample passes through a one-pole
// low-pass: damping 0 feeds y straight back, while values near 1 mostly keep the old store, so
// highs fade faster on each trip round the loop.
class Comb {
public:
    explicit Comb(std::size_t length) : line_(length, 0.0) {}
    double process(double x, double feedback, double damping) {
        const double y = line_[pos_];
        store_ = y * (1.0 - damping) + store_ * damping;
        line_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

private:
    Signal line_;
    std::size_t pos_ = 0;
    double store_ = 0.0;
};

// Returns the delayed value minus the input, and stores the input plus half the delayed value for
// the next pass.
class AllPass {
public:
    explicit AllPass(std::size_t length) : line_(length, 0.0) {}
    double process(double x) {
        const double delayed = line_[pos_];
        line_[pos_] = x + delayed * 0.5;
        pos_ = (pos_ + 1) % line_.size();
        return delayed - x;
    }

private:
    Signal line_;
    std::size_t pos_ = 0;
};

}  // namespace

Signal withRoom(const Signal& dry, double size, double damping, double wet) {
    // Mutually prime delay lengths (samples at 22050 Hz), 25 to 37 ms.
    constexpr std::array<std::size_t, 8> Combs{557, 593, 641, 677, 709, 743, 779, 811};
    constexpr std::array<std::size_t, 4> AllPasses{277, 221, 173, 113};
    std::vector<Comb> combs;
    for (const std::size_t n : Combs) combs.emplace_back(n);
    std::vector<AllPass> allPasses;
    for (const std::size_t n : AllPasses) allPasses.emplace_back(n);

    // Size 0 gives feedback 0.70 and size 1 gives 0.98. For example, size 0.6 gives 0.868 and an
    // input gain of 0.2 × 0.132 = 0.0264.
    const double feedback = 0.70 + 0.28 * size;
    // Scaling the input by (1 - feedback) keeps the tail's level roughly the
    // same whatever the size, so `wet` alone sets how present the room is.
    const double inputGain = 0.2 * (1.0 - feedback);
    Signal out(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        const double in = dry[i] * inputGain;
        double acc = 0.0;
        // The eight combs run in parallel on the same input and their outputs are summed; the sum
        // then passes through the four all-passes in series.
        for (Comb& c : combs) acc += c.process(in, feedback, damping);
        for (AllPass& a : allPasses) acc = a.process(acc);
        out[i] = dry[i] + wet * acc;
    }
    return out;
}

}  // namespace synth
