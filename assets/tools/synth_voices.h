// Instruments for the musical sounds. Each adds one note into a buffer; the
// note may ring on past its length (release) but never past the buffer.
#pragma once

#include "assets/tools/synth_dsp.h"

namespace synth {

struct Note {
    double start;   // seconds
    double length;  // seconds until release begins
    int midi;       // 69 = A4 = 440 Hz
    double gain;
};

double midiHz(double midi);

// Brass-like FM (carrier = modulator), brightness follows loudness.
void addBrass(Signal& out, const Note& n);

// Inharmonic FM bell for sparkle on top of the fanfare.
void addBell(Signal& out, const Note& n);

// Warm, slow string-like pad from detuned additive saws.
void addPad(Signal& out, const Note& n);

// Soft reedy lead (odd harmonics) with delayed vibrato; bend is in semitones,
// reached by the end of the note.
void addReed(Signal& out, const Note& n, double bend = 0.0);

// Round plucked bass.
void addBass(Signal& out, const Note& n);

// Kettle-drum hit; the drum's pitch is n.midi, n.length is unused.
void addTimpani(Signal& out, const Note& n, Noise& rng);

// Soft high noise swell (cymbal-like shimmer) starting at `start`.
void addShimmer(Signal& out, double start, double tau, double gain, Noise& rng);

}  // namespace synth
