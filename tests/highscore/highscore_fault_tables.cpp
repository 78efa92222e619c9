// Prints, as markdown tables, how the table fares when its rewrite in place is cut, and when
// several games confirm at once on a file system without locks. Run by bench/highscore_faults:
//   highscore_fault_tables cuts [EVERY]   a cut at every EVERY-th byte (default 10) and at the
//                                         last one, of each kind, on each path
//   highscore_fault_tables locks [RUNS]   2, 4 and 8 games, without flock (ENOLCK, EOPNOTSUPP),
//                                         RUNS rounds each (default 20)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/highscore/cut_write_run.h"
#include "tests/highscore/games_at_once.h"
#include "tests/support/temp_working_directory.h"

namespace {

using namespace duzuverezur::testing;

// For each path and cut kind, an uncut run first measures how many bytes the rewrite writes. Runs
// cut at increasing byte counts then tally how the table ends up.
void PrintCutTable(std::uint64_t every) {
    std::printf("| path | cut | bytes | runs | old whole | new whole | torn | scores lost | false reports |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const InPlacePath path :
         {InPlacePath::HardLinkedFile, InPlacePath::BoundSingleFile, InPlacePath::FolderThePlayerMayNotWrite,
          InPlacePath::StickySharedFolder, InPlacePath::FullDisk}) {
        for (const CutKind kind : {CutKind::Die, CutKind::Eio, CutKind::Short, CutKind::EioSticky}) {
            // A single directory serves the uncut run and all cut runs of this path and kind.
            TempWorkingDirectory directory;
            const CutRun uncut = RunCutWrite(path, kind, std::nullopt);
            // Only one of the two strings is expected to be set, so concatenating them prints
            // whichever explains the skip.
            if (!uncut.skipReason.empty() || !uncut.unexpected.empty()) {
                std::printf("| %s | %s | skipped: %s%s |\n", NameOf(path), NameOf(kind), uncut.skipReason.c_str(),
                            uncut.unexpected.c_str());
                continue;
            }
            int runs = 0, oldWhole = 0, newWhole = 0, torn = 0, lost = 0, falseReports = 0;
            const std::uint64_t total = uncut.bytesWritten;
            // The cut advances by every and is clamped to total, so the last byte count is always
            // tried; after total, the cut jumps to total+1 to end the loop. With total 25 and
            // every 10, the cuts are 0, 10, 20 and 25: four runs.
            for (std::uint64_t cut = 0; cut <= total; cut = cut == total ? total + 1 : std::min(cut + every, total)) {
                const CutRun run = RunCutWrite(path, kind, cut);
                ++runs;
                // A run with an unexpected outcome counts as torn, never as old or new, so the
                // three columns add up to runs.
                oldWhole += run.unexpected.empty() && run.table == TableAfter::OldWhole;
                newWhole += run.unexpected.empty() && run.table == TableAfter::NewWhole;
                torn += !run.unexpected.empty() || run.table == TableAfter::Torn;
                lost += static_cast<int>(run.lost.size());
                // falseReport is a bool and adds 0 or 1.
                falseReports += run.falseReport;
                if (!run.unexpected.empty()) {
                    std::fprintf(stderr, "%s %s cut at %llu: %s\n", NameOf(path), NameOf(kind),
                                 static_cast<unsigned long long>(cut), run.unexpected.c_str());
                }
            }
            std::printf("| %s | %s | %llu | %d | %d | %d | %d | %d | %d |\n", NameOf(path), NameOf(kind),
                        static_cast<unsigned long long>(total), runs, oldWhole, newWhole, torn, lost, falseReports);
            // Flushing after each row shows progress even when stdout is a pipe and rows take long
            // to compute.
            std::fflush(stdout);
        }
    }
}

// Each round gets a fresh working directory. Rounds with an unexpected outcome are reported on
// stderr and left out of every column, runs included.
void PrintLocksTable(int rounds) {
    std::printf(
        "| games | flock fails | runs | runs that lost a confirmed score | scores lost | errors shown | "
        "false errors |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const int games : {2, 4, 8}) {
        for (const char* error : {"ENOLCK", "EOPNOTSUPP"}) {
            int losing = 0, lost = 0, errors = 0, falseErrors = 0, runs = 0;
            for (int round = 0; round < rounds; ++round) {
                TempWorkingDirectory directory;
                // For example, this builds the strace injection "flock:error=ENOLCK".
                const GamesAtOnce outcome = RunGamesAtOnce(games, std::string("flock:error=") + error);
                if (!outcome.unexpected.empty()) {
                    std::fprintf(stderr, "%d games, %s: %s\n", games, error, outcome.unexpected.c_str());
                    continue;
                }
                ++runs;
                // losing counts rounds with at least one lost score, while lost counts the scores
                // themselves.
                losing += !outcome.lost.empty();
                lost += static_cast<int>(outcome.lost.size());
                errors += outcome.errorsShown;
                falseErrors += static_cast<int>(outcome.falseErrors.size());
            }
            std::printf("| %d | %s | %d | %d | %d | %d | %d |\n", games, error, runs, losing, lost, errors,
                        falseErrors);
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string table = argc > 1 ? argv[1] : "";
    if (table == "cuts") {
        // The byte step defaults to 10. strtoull gives 0 for text that is not a number.
        PrintCutTable(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10);
    } else if (table == "locks") {
        // The number of rounds defaults to 20.
        PrintLocksTable(argc > 2 ? std::atoi(argv[2]) : 20);
    } else {
        std::fputs("usage: highscore_fault_tables cuts [EVERY] | locks [RUNS]\n", stderr);
        // A missing or unknown table name prints usage and exits with 2.
        return 2;
    }
    return 0;
}
