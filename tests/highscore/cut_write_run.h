#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/highscore/player_process.h"

namespace duzuverezur::testing {

// The places where no temporary file can replace the table, so that a game rewrites it where
// it stands.
enum class InPlacePath {
    HardLinkedFile,              // the table under a second name: a rename would part them
    BoundSingleFile,             // a single file mounted over the name, as in a container
    FolderThePlayerMayNotWrite,  // the player's own writable table in a folder of mode 0555
    StickySharedFolder,          // another user's table, mode 0666, in a folder of mode 1777
    FullDisk,                    // a small tmpfs filled to the last byte beside the table
};

// How the rewrite's writes to the table's file are cut (see cut_write.cpp).
enum class CutKind { Die, Eio, Short, EioSticky };

const char* NameOf(InPlacePath path);
// "die", "eio", "short", "eio-sticky": the kinds as the preloaded library takes them.
const char* NameOf(CutKind kind);
inline void PrintTo(InPlacePath path, std::ostream* os) { *os << NameOf(path); }
inline void PrintTo(CutKind kind, std::ostream* os) { *os << NameOf(kind); }

enum class TableAfter { OldWhole, NewWhole, Torn };

using Places = std::vector<std::pair<std::string, std::int32_t>>;

// What one cut rewrite left: what the game said, and what a fresh reader found afterwards.
struct CutRun {
    std::string skipReason;  // non-empty: the machine cannot set up the path
    std::string unexpected;  // non-empty: the run itself went wrong, not the game
    PlayerOutcome player;
    std::uint64_t bytesWritten = 0;  // to the table's file, up to the cut
    int readerExitCode = -1;
    std::string readerError;  // why the reader found no table: "error <number>", or what failed
    Places places;            // as the reader found them
    TableAfter table = TableAfter::Torn;
    std::vector<std::string> lost;  // scores stored before that are gone though they belong
    bool falseReport = false;       // success with anything but the new table, an error with
                                    // anything but the old one, a crash or no answer at all

    bool Sound() const { return unexpected.empty() && table != TableAfter::Torn && !falseReport; }
    std::string Told() const;
    std::string Describe() const;
};

// In a fresh folder "run" below the working directory (which it lets every user pass): sets up
// the path holding the old table Anna 900, Bert 700, Cleo 500, Dora 300, Emil 100; runs
// highscore_player "enter Zora 1000" with its writes to the table cut at `cutAt` bytes by
// `kind` (without a cut they are only counted), as the user that path calls for; then reads the
// table in a fresh process as the same user, in the same mounts, and classifies it.
CutRun RunCutWrite(InPlacePath path, CutKind kind, std::optional<std::uint64_t> cutAt);

// The cuts to try in a rewrite of `total` bytes: the first bytes, every record's start and the
// byte behind it, the last byte and the full count, and `spread` points evenly between.
std::vector<std::uint64_t> CutPoints(std::uint64_t total, int spread);

}  // namespace duzuverezur::testing
