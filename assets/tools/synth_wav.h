// Turns a synthesised signal into the game's WAVE format: mono, 22050 Hz,
// unsigned 8-bit PCM with a "fact" chunk.
#pragma once

#include "assets/tools/synth_dsp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Removes DC, fades both ends, scales the peak to peakDb (dBFS) and quantises
// to unsigned 8 bits with TPDF dither from a fixed seed.
std::vector<std::uint8_t> toPcm8(Signal signal, double peakDb, std::uint64_t ditherSeed);

// The complete file: RIFF, "fmt " (18 bytes), "fact", "data" and a pad byte
// after odd-length data.
std::vector<std::uint8_t> encodeWave(const std::vector<std::uint8_t>& pcm);

// Returns false if the file cannot be written.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace synth
