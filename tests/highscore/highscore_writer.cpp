// Helper of the crash-safety test: rewrites "Highscore.hsf" in its working directory over and
// over, alternating the two crash tables, until it is killed. It writes one byte to its
// standard output once it is about to start, so the killer can time from there.
#include <unistd.h>

#include <cstdio>

#include "highscore/highscore_file.h"
#include "tests/highscore/crash_tables.h"

int main() {
    using namespace duzuverezur;
    HighscoreFile file;
    const HighscoreTable tables[] = {testing::CrashTable(0), testing::CrashTable(1)};
    if (::write(STDOUT_FILENO, "r", 1) != 1) {
        return 1;
    }
    for (unsigned long i = 1;; ++i) {
        file.table() = tables[i % 2];
        try {
            file.WriteHighscoreFile();
        } catch (const InOutError& error) {
            std::fprintf(stderr, "highscore_writer: %s\n", error.what());
            return 1;
        }
    }
}
