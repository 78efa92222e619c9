/*
 * Implements the note voices. Brass, bell, pad, reed and bass each add a tone from a Note's start
 * through its length plus a release tail of their own. Timpani and shimmer run for spans set by
 * their own constants. Each voice measures t from the start of its own span, so envelopes restart
 * for every note. Sample ranges are clamped to the buffer, so notes running past the end are cut,
 * and overlapping notes sum.
 */
#include "assets/tools/synth_voices.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// The sample range a note touches: from its start to its release end.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// Both ends are clamped to the buffer size, so a note starting past the end gives begin == end and
// adds nothing.
Span span(const Signal& out, double start, double total) {
    return {std::min(out.size(), at(start)), std::min(out.size(), at(start + total))};
}

double vibrato(double t, double delay, double rateHz, double depth) {
    const double fadeIn = smoothStep((t - delay) / 0.3);
    return 1.0 + depth * fadeIn * std::sin(2.0 * Pi * rateHz * t);
}

}  // namespace

// MIDI 69 is 440 Hz, with one semitone per step: 72 gives 523.25 Hz and 60 gives 261.63 Hz.
double midiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void addBrass(Signal& out, const Note& n) {
    constexpr double Release = 0.12;
    const double f = midiHz(n.midi);
    // Less modulation on high notes keeps them bright but not piercing.
    const double depth = 2.6 * std::min(1.0, 700.0 / f) + 0.6;
    const Span s = span(out, n.start, n.length + Release);
    // Carrier and modulator advance by the same increment, giving 1:1 FM. They are running phase
    // sums, so the scoop and vibrato change pitch without phase jumps.
    double pc = 0.0;
    double pm = 0.0;
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        const double attack = smoothStep(t / 0.03);
        const double settle = 0.78 + 0.22 * std::exp(-t / 0.08);
        const double env = envGate(t, 0.0, n.length, Release) * attack * settle;
        const double scoop = 1.0 - 0.012 * std::exp(-t / 0.025);
        const double hz = f * scoop * vibrato(t, 0.25, 5.4, 0.004);
        pm += 2.0 * Pi * hz / SampleRate;
        pc += 2.0 * Pi * hz / SampleRate;
        // The modulation index is also scaled by env, so the tone is brightest while loud and
        // mellows as it fades.
        out[i] += n.gain * env * std::sin(pc + depth * env * std::sin(pm));
    }
}

void addBell(Signal& out, const Note& n) {
    const double f = midiHz(n.midi);
    const Span s = span(out, n.start, n.length + 0.05);
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        const double env = envAttackDecay(t, 0.002, 0.45) * envGate(t, 0.0, n.length, 0.05);
        // The modulator runs at 1.4 × f, a non-integer ratio. Its index falls from 1.8 with a 0.12
        // s time constant, faster than the 0.45 s amplitude decay.
        const double index = 1.8 * std::exp(-t / 0.12);
        const double m = std::sin(2.0 * Pi * 1.4 * f * t);
        out[i] += n.gain * env * std::sin(2.0 * Pi * f * t + index * m);
    }
}

void addPad(Signal& out, const Note& n) {
    constexpr double Attack = 0.25;
    constexpr double Release = 0.4;
    constexpr double Detune[3] = {-0.006, 0.0, 0.0065};
    const double f = midiHz(n.midi);
    // Harmonics stop near 3200 Hz: MIDI 48 (130.8 Hz) gets 24, and any note above 3200 Hz still
    // gets one.
    const int harmonics = std::max(1, static_cast<int>(3200.0 / f));
    const Span s = span(out, n.start, n.length + Release);
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        const double env = envGate(t, Attack, n.length, Release);
        double acc = 0.0;
        for (const double d : Detune) {
            // Each detuned copy also gets a fixed phase offset of d × 900 × h per harmonic, so the
            // copies do not start in phase.
            const double w = 2.0 * Pi * f * (1.0 + d) * t;
            for (int h = 1; h <= harmonics; ++h) {
                // Saw spectrum with a soft roll-off: warm rather than buzzy.
                acc += std::sin(h * w + d * 900.0 * h) / (h * (1.0 + 0.15 * h * h));
            }
        }
        // Dividing by 3 averages the three detuned copies.
        out[i] += n.gain * env * acc / 3.0;
    }
}

void addReed(Signal& out, const Note& n, double bend) {
    constexpr double Release = 0.15;
    const double f = midiHz(n.midi);
    const Span s = span(out, n.start, n.length + Release);
    double phase = 0.0;
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        const double env = envGate(t, 0.05, n.length, Release);
        // bend is in semitones and is fully reached at the end of n.length. −0.5 multiplies the
        // frequency by 2^(−0.5/12) ≈ 0.971.
        const double glide = std::pow(2.0, bend * smoothStep(t / n.length) / 12.0);
        phase += 2.0 * Pi * f * glide * vibrato(t, 0.2, 5.0, 0.006) / SampleRate;
        const double tone = std::sin(phase) + 0.28 * std::sin(3.0 * phase) + 0.10 * std::sin(5.0 * phase) +
                            0.12 * std::sin(2.0 * phase);
        out[i] += n.gain * env * tone;
    }
}

void addBass(Signal& out, const Note& n) {
    constexpr double Release = 0.3;
    const double f = midiHz(n.midi);
    const Span s = span(out, n.start, n.length + Release);
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        // The 0.9 s decay and the gate multiply, so a long bass note fades even while held.
        const double env = envAttackDecay(t, 0.01, 0.9) * envGate(t, 0.0, n.length, Release);
        const double w = 2.0 * Pi * f * t;
        // The third harmonic fades with a 0.15 s time constant, so the attack is brighter than the
        // tail.
        const double brightness = std::exp(-t / 0.15);
        out[i] += n.gain * env * (std::sin(w) + 0.35 * std::sin(2.0 * w) + 0.2 * brightness * std::sin(3.0 * w));
    }
}

void addTimpani(Signal& out, const Note& n, Noise& rng) {
    constexpr double Modes[3] = {1.0, 1.504, 1.742};
    constexpr double Amps[3] = {1.0, 0.5, 0.25};
    constexpr double Taus[3] = {0.55, 0.30, 0.18};
    const double f = midiHz(n.midi);
    // The span is a fixed 2 s, and n.length is not read.
    const Span s = span(out, n.start, 2.0);
    Svf mallet;
    double phase[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        // Pitch starts 4 % sharp and settles with a 0.04 s time constant.
        const double drop = 1.0 + 0.04 * std::exp(-t / 0.04);  // head tension relaxing
        double acc = 0.0;
        for (int m = 0; m < 3; ++m) {
            phase[m] += 2.0 * Pi * f * Modes[m] * drop / SampleRate;
            acc += Amps[m] * std::exp(-t / Taus[m]) * std::sin(phase[m]);
        }
        // The mallet noise is low-passed at 900 Hz and lasts only milliseconds: a 1 ms attack,
        // then a 12 ms decay.
        const double hit = mallet.process(rng.white(), 900.0, 0.7).low * envAttackDecay(t, 0.001, 0.012);
        out[i] += n.gain * smoothStep(t / 0.003) * (acc + 1.5 * hit);
    }
}

void addShimmer(Signal& out, double start, double tau, double gain, Noise& rng) {
    // The span is 8 × tau, by which point exp(−8) ≈ 0.00034 of the level remains.
    const Span s = span(out, start, 8.0 * tau);
    Svf hp;
    Svf lp;
    for (std::size_t i = s.begin; i < s.end; ++i) {
        const double t = static_cast<double>(i - s.begin) / SampleRate;
        // A high-pass at 4.5 kHz followed by a low-pass at 9 kHz leaves a band of hiss between the
        // two.
        const double x = hp.process(rng.white(), 4500.0, 0.7).high;
        out[i] += gain * envAttackDecay(t, 0.04, tau) * lp.process(x, 9000.0, 0.7).low;
    }
}

}  // namespace synth
