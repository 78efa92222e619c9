#include "assets/tools/synth_mechanics.h"
#include "assets/tools/synth_sounds.h"

#include <cmath>

namespace synth {

Signal makeChange(std::size_t samples) {
    Signal s(samples, 0.0);
    Noise rng(0xC4A1);
    // Both pieces lifted, slid past each other, then set down one after the other.
    addStrike(s, {0.004, 820.0, 0.45, 0.8, 0.5}, rng);
    addWhoosh(s, 0.02, 0.40, 450.0, 1500.0, 0.9, rng);
    addStrike(s, {0.36, 700.0, 0.85, 1.0, 0.6}, rng);
    addStrike(s, {0.43, 760.0, 0.70, 1.0, 0.6}, rng);
    return withRoom(s, 0.15, 0.6, 0.15);
}

Signal makeKlick(std::size_t samples) {
    Signal s(samples, 0.0);
    Noise rng(0x711C);
    // A detent: the spring snaps the arm over, then it seats with a softer tick.
    addStrike(s, {0.004, 2300.0, 1.0, 0.45, 0.9}, rng);
    addStrike(s, {0.005, 1150.0, 0.35, 0.6, 0.0}, rng);
    addStrike(s, {0.038, 1900.0, 0.3, 0.35, 0.7}, rng);
    return withRoom(s, 0.2, 0.5, 0.25);
}

Signal makeTurn(std::size_t samples) {
    Signal s(samples, 0.0);
    Noise rng(0x7042);
    // The cell is flicked round and slows down: its angle goes as 1 - (1 - x)^2
    // over the travel time x, so the pawl's ticks (one per tenth of the way)
    // start at once, close together, and spread out towards the stop.
    constexpr double Start = 0.004;
    constexpr double Travel = 0.80;
    constexpr int Teeth = 10;
    for (int k = 0; k < Teeth; ++k) {
        const double angle = static_cast<double>(k) / Teeth;  // 0..1
        const double x = 1.0 - std::sqrt(1.0 - angle);        // time of that angle
        const double pitch = 1700.0 + 500.0 * angle + 60.0 * (k % 2);
        const double gain = 0.6 - 0.25 * angle;
        addStrike(s, {Start + Travel * x, pitch, gain, 0.5, 0.8}, rng);
    }
    // The quarter turn ends against its stop.
    addStrike(s, {Start + Travel, 620.0, 0.6, 1.0, 0.6}, rng);
    addWhoosh(s, Start, Travel, 250.0, 700.0, 0.3, rng);
    return withRoom(s, 0.15, 0.6, 0.15);
}

}  // namespace synth
