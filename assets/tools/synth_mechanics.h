// Parts of the mechanical sounds: small struck objects and air movement.
#pragma once

#include "assets/tools/synth_dsp.h"

namespace synth {

// A small hard object striking another: a few damped modes plus a burst of
// band-passed noise for the contact itself.
struct Strike {
    double time;   // seconds
    double pitch;  // lowest mode, Hz
    double gain;
    double ring = 1.0;   // scales every decay time
    double noise = 0.6;  // level of the contact noise relative to the modes
};

void addStrike(Signal& out, const Strike& s, Noise& rng);

// Band-passed noise whose centre glides from lowHz up to highHz and back to
// lowHz, loudest in the middle: something sliding past.
void addWhoosh(Signal& out, double start, double length, double lowHz, double highHz, double gain, Noise& rng);

}  // namespace synth
