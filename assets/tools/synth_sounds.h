// The recipe of each game sound. Every recipe returns exactly `samples`
// samples of an unscaled signal; synth_wav turns it into the shipped file.
#pragma once

#include "assets/tools/synth_dsp.h"

#include <cstddef>

namespace synth {

// Mechanical sounds (synth_sounds_mechanical.cpp).
Signal makeChange(std::size_t samples);  // two pieces swap places
Signal makeKlick(std::size_t samples);   // a swivel snaps to its other diagonal
Signal makeTurn(std::size_t samples);    // a cell ratchets round a quarter turn

// Short signals (synth_sounds_cues.cpp).
Signal makeFehler(std::size_t samples);    // "no": a refused exchange
Signal makeVerloren(std::size_t samples);  // a round is lost

// Music (synth_sounds_music.cpp).
Signal makeSieg(std::size_t samples);   // a round is won
Signal makeLoose(std::size_t samples);  // the game is over

}  // namespace synth
