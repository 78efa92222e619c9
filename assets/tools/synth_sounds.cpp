// Writes the game's seven sound effects into the directory given as the only
// argument. Output depends on nothing but this source: same source, same bytes.
#include "assets/tools/synth_sounds.h"
#include "assets/tools/synth_wav.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>

namespace {

struct Recipe {
    const char* name;
    std::size_t samples;
    synth::Signal (*make)(std::size_t);
    double peakDb;  // sustained sounds sit lower, so none is much louder than the rest
    std::uint64_t ditherSeed;
};

// The game looks sounds up by these names; the sample counts are part of the
// file format the game expects. Peaks stay close to full scale, which keeps
// 8-bit quantisation noise low; the little headroom absorbs the dither.
constexpr Recipe Sounds[] = {
    {"CHANGE", 17690, synth::makeChange, -1.5, 1}, {"FEHLER", 22040, synth::makeFehler, -3.0, 2},
    {"KLICK", 5573, synth::makeKlick, -1.5, 3},    {"TURN", 26781, synth::makeTurn, -1.5, 4},
    {"SIEG", 106311, synth::makeSieg, -1.5, 5},    {"VERLOREN", 21922, synth::makeVerloren, -3.0, 6},
    {"LOOSE", 96670, synth::makeLoose, -3.0, 7},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth_sounds OUTPUT_DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (const Recipe& r : Sounds) {
        synth::Signal signal = r.make(r.samples);
        const auto pcm = synth::toPcm8(std::move(signal), r.peakDb, r.ditherSeed);
        const std::string path = dir + "/" + r.name + ".wav";
        if (pcm.size() != r.samples || !synth::writeFile(path, synth::encodeWave(pcm))) {
            std::cerr << "synth_sounds: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
