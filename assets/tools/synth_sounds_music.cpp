/*
 * Composes the two musical cues by layering melody, chords, bass, percussion and ornaments into
 * one zero-filled buffer of the requested length. The sum then goes through withRoom. Each note is
 * a start and length in seconds, a MIDI number and a gain. Every voice adds into the buffer and
 * clips at its end. Timpani and shimmer draw from one seeded Noise, so reordering those calls
 * changes which noise each of them receives.
 */
#include "assets/tools/synth_sounds.h"
#include "assets/tools/synth_voices.h"

#include <initializer_list>

namespace synth {

namespace {

// Gives each MIDI number its own note with the same start, length and gain. Gains are not divided
// by the chord size, so larger chords are given smaller per-note gains.
void addChord(Signal& out, double start, double length, std::initializer_list<int> midis, double gain,
              void (*voice)(Signal&, const Note&)) {
    for (const int m : midis) voice(out, {start, length, m, gain});
}

}  // namespace

Signal makeSieg(std::size_t samples) {
    Signal s(samples, 0.0);
    // A fixed seed makes the timpani and shimmer noise the same on every run.
    Noise rng(0x5E6);
    // C major: a rising call, an F-G-C cadence, a pickup, then a held chord
    // with bells over it.
    const Note melody[] = {
        {0.00, 0.09, 72, 0.8},  {0.12, 0.09, 76, 0.8},  {0.24, 0.09, 79, 0.85}, {0.36, 0.34, 84, 0.9},
        {0.78, 0.09, 81, 0.8},  {0.90, 0.09, 83, 0.85}, {1.02, 0.52, 84, 0.9},  {1.66, 0.09, 79, 0.8},
        {1.78, 0.09, 84, 0.85}, {1.90, 1.50, 88, 0.85},
    };
    for (const Note& n : melody) addBrass(s, n);

    addChord(s, 0.36, 0.34, {60, 64, 67}, 0.4, addBrass);
    addChord(s, 0.78, 0.09, {65, 69, 72}, 0.4, addBrass);
    addChord(s, 0.90, 0.09, {67, 71, 74}, 0.4, addBrass);
    addChord(s, 1.02, 0.52, {60, 64, 67, 72}, 0.35, addBrass);
    addChord(s, 1.66, 0.09, {67, 71}, 0.35, addBrass);
    addChord(s, 1.78, 0.09, {64, 67}, 0.35, addBrass);
    addChord(s, 1.90, 1.50, {60, 64, 67, 72, 79}, 0.3, addBrass);
    // The pad runs 0.1 s longer than the held brass chord, and addPad's own 0.4 s release extends
    // it further.
    addChord(s, 1.90, 1.60, {48, 55, 60, 64}, 0.25, addPad);

    const Note bass[] = {
        {0.36, 0.34, 48, 0.35}, {0.78, 0.09, 53, 0.35}, {0.90, 0.09, 55, 0.35},
        {1.02, 0.52, 48, 0.35}, {1.66, 0.20, 55, 0.35}, {1.90, 1.50, 48, 0.4},
    };
    for (const Note& n : bass) addBass(s, n);

    // The length field is 0 because timpani ring for a fixed 2 s span regardless of it.
    for (const double t : {0.36, 1.02, 1.90}) addTimpani(s, {t, 0.0, 48, 0.45}, rng);
    for (const double t : {1.66, 1.78}) addTimpani(s, {t, 0.0, 43, 0.3}, rng);

    const Note bells[] = {
        {2.00, 0.6, 84, 0.18}, {2.08, 0.6, 88, 0.18}, {2.16, 0.6, 91, 0.18},
        {2.24, 0.8, 96, 0.16}, {2.44, 0.6, 91, 0.14}, {2.52, 1.0, 96, 0.14},
    };
    for (const Note& n : bells) addBell(s, n);
    // The shimmer spans 8 × 0.8 = 6.4 s from 1.90 s, which reaches past the end of SIEG's buffer
    // (106311 samples ≈ 4.82 s), so its tail is cut there.
    addShimmer(s, 1.90, 0.8, 0.10, rng);

    return withRoom(s, 0.6, 0.4, 0.4);
}

Signal makeLoose(std::size_t samples) {
    Signal s(samples, 0.0);
    // The only draw from this Noise is the single timpani stroke.
    Noise rng(0x1005E);
    // A minor, slow and falling: E D C B, a last sigh C B, home on a low A.
    const Note melody[] = {
        {0.00, 0.40, 76, 0.55}, {0.48, 0.40, 74, 0.55}, {0.96, 0.40, 72, 0.55}, {1.44, 0.62, 71, 0.55},
        {2.16, 0.30, 72, 0.5},  {2.52, 0.30, 71, 0.5},  {2.88, 0.80, 69, 0.55},
    };
    for (const Note& n : melody) addReed(s, n);

    // Each pad chord starts with its melody note and lasts about that note's length.
    addChord(s, 0.00, 0.90, {57, 64, 69, 72}, 0.22, addPad);
    addChord(s, 0.96, 0.42, {53, 60, 65, 69}, 0.22, addPad);
    addChord(s, 1.44, 0.66, {52, 59, 64, 68}, 0.22, addPad);
    addChord(s, 2.16, 0.30, {53, 60, 65, 69}, 0.22, addPad);
    addChord(s, 2.52, 0.30, {52, 59, 64, 68}, 0.22, addPad);
    addChord(s, 2.88, 0.80, {57, 64, 69, 72}, 0.22, addPad);

    const Note bass[] = {
        {0.00, 0.90, 45, 0.3}, {0.96, 0.42, 41, 0.3}, {1.44, 0.66, 40, 0.3},
        {2.16, 0.30, 41, 0.3}, {2.52, 0.30, 40, 0.3}, {2.88, 0.80, 45, 0.35},
    };
    for (const Note& n : bass) addBass(s, n);
    // One stroke under the final low A.
    addTimpani(s, {2.88, 0.0, 45, 0.25}, rng);

    return withRoom(s, 0.6, 0.45, 0.4);
}

}  // namespace synth
