// Requests the game's sounds straight from its sound output, without a window, at a given pace,
// and writes the wall-clock time (ns) of each request to a file, one a line: with a recording
// of the server's output (bench/sound_recorder.py), bench/recorded_sounds.py then times the
// sound layer alone, from the request to the start of the sound, without the way in through
// the X server and the event loop.
//
//   sound_requests CLICKS_FILE COUNT PACE_MS...
#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/sound_cues.h"
#include "ui/pulse_sound_output.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sound_requests CLICKS_FILE COUNT PACE_MS...\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    duzuverezur::PulseSoundOutput sound;
    sound.Prepare();  // as a new game does
    QTest::qWait(1000);
    std::FILE* clicks = std::fopen(argv[1], "w");
    if (!clicks) {
        std::perror(argv[1]);
        return 1;
    }
    using namespace duzuverezur;
    const std::string_view names[] = {CueChange, CueFehler, CueTurn, CueChange, CueKlick, CueChange};
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(clicks, "%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(clicks);
        sound.PlaySound(names[i % 6]);
        QTest::qWait(std::atoi(argv[3 + i % (argc - 3)]));
    }
    std::fclose(clicks);
    QTest::qWait(1500);
    return 0;
}
