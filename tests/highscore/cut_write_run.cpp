/*
 * Runs one cut rewrite from start to finish and turns what happened into a CutRun. RunCutWrite
 * prepares a fresh "run" folder and starts PlayScene in a child process. That child sets up the
 * path, runs the game with the preloaded cut library, then has ReadAfresh read the table in a
 * further child. PlayScene reports back as plain text, and RunCutWrite parses that text, so the
 * line format written there and the parsing order here must stay in step. Classify then judges the
 * table the reader found and what the game claimed against OldTable and NewTable.
 */
#include "tests/highscore/cut_write_run.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "highscore/highscore_file.h"
#include "tests/highscore/child_process.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/highscore/unprivileged_player.h"

namespace duzuverezur::testing {

namespace {

namespace fs = std::filesystem;

constexpr const char* RunFolder = "run";
constexpr std::size_t SmallDisk = 64 * 1024;
// The stride CutPoints uses to place a cut at each record's start and on the byte behind it.
constexpr std::uint64_t RecordBytes = 260;

const Places OldTable = {{"Anna", 900}, {"Bert", 700}, {"Cleo", 500}, {"Dora", 300}, {"Emil", 100}};
// Zora 1000 enters at the top and pushes Emil, the last of OldTable, out; Classify relies on this
// order.
const Places NewTable = {{"Zora", 1000}, {"Anna", 900}, {"Bert", 700}, {"Cleo", 500}, {"Dora", 300}};

std::string BytesOf(const Places& places) {
    std::string bytes;
    for (const auto& [name, points] : places) {
        bytes += Record(name, points);
    }
    return bytes;
}

// Reads errno when it throws, so it must be called straight after the failing call, before
// anything else can change errno.
void Check(bool done, const char* what) {
    if (!done) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

// Who rewrites the table on each path, and becomes that user in a new process.
std::function<std::string()> WriterOn(InPlacePath path) {
    switch (path) {
        case InPlacePath::FolderThePlayerMayNotWrite: return BecomePlayer;
        case InPlacePath::StickySharedFolder: return BecomeSecondPlayer;
        // An empty string means "became the user" without switching: the scene's own user writes
        // on the other paths.
        default: return [] { return std::string(); };
    }
}

std::string WhyTheWriterIsMissing(InPlacePath path) {
    switch (path) {
        case InPlacePath::FolderThePlayerMayNotWrite: return FindPlayer().skipReason;
        case InPlacePath::StickySharedFolder: return FindSecondPlayer().skipReason;
        default: return {};
    }
}

// The old table as the player's file of `fileMode`, in a folder of `folderMode`.
std::string PlayersTableIn(mode_t fileMode, mode_t folderMode) {
    // The table is written and handed to the player before the folder's mode changes, because a
    // 0555 folder would refuse the new file.
    WriteBytes(BytesOf(OldTable));
    HandToPlayer(HighscoreFileName, FindPlayer());
    Check(::chmod(HighscoreFileName, fileMode) == 0, "chmod");
    Check(::chmod(".", folderMode) == 0, "chmod");
    return {};
}

// Sets the path up in the working directory, in the scene's own process; returns a reason to
// skip where the machine cannot.
std::string SetUp(InPlacePath path) {
    const std::string table = HighscoreFileName;
    const std::string old = BytesOf(OldTable);
    switch (path) {
        case InPlacePath::HardLinkedFile:
            WriteBytes(old);
            Check(::link(HighscoreFileName, "second-name.hsf") == 0, "link");
            return {};
        case InPlacePath::BoundSingleFile:
            // Both files are written first: kept.hsf is mounted over the table's name, and that
            // name must already exist as a file for the bind to land on.
            WriteBytes(old, "kept.hsf");
            WriteBytes(old);
            return BindFileOver("kept.hsf", table);
        case InPlacePath::FolderThePlayerMayNotWrite: return PlayersTableIn(0644, 0555);
        case InPlacePath::StickySharedFolder: return PlayersTableIn(0666, 01777);
        case InPlacePath::FullDisk:
            // The tmpfs is mounted over the working directory before the table is written, so the
            // table lives on the small disk that FillDisk then fills.
            if (std::string reason = MountPrivateTmpfsHere(SmallDisk); !reason.empty()) {
                return reason;
            }
            WriteBytes(old);
            FillDisk();
            return {};
    }
    // Reached only for a value that is none of the enumerators.
    return "unknown path";
}

std::string DeviceAndInode(const std::string& name) {
    struct stat status {};
    Check(::stat(name.c_str(), &status) == 0, "stat");
    // Formatted as decimal "<device>:<inode>", the form the preloaded library reads. This lets it
    // recognise the file under any name, such as second-name.hsf or the bound name.
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

// The table as a fresh reader finds it, in a process of its own as `become` makes it: its places,
// "POINTS NAME" a line, or the number of its input/output error.
std::pair<int, std::string> ReadAfresh(const std::function<std::string()>& become) {
    // The child's report begins with a status digit: 0 for places read, 1 for an InOutError, 2
    // when become failed. The substring from index 2 drops the digit and the space or newline
    // after it. For example, "1 error 5" becomes {1, "error 5"}, and a bare "0" for an empty table
    // becomes {0, ""}.
    const std::optional<std::string> report = FinishReportingChild(StartReportingChild([&become] {
        if (const std::string reason = become(); !reason.empty()) {
            return "2 " + reason;
        }
        HighscoreFile reader;
        try {
            reader.ReadHighscoreFile();
        } catch (const InOutError& error) {
            return "1 error " + std::to_string(error.number());
        }
        std::string places = "0";
        for (const THighscoreEntry& entry : reader.table()) {
            places += "\n" + std::to_string(entry.Points) + " " + NameBytes(entry);
        }
        return places;
    }));
    if (!report) {
        return {-1, "the reader's process did not finish normally"};
    }
    return {std::stoi(*report), report->substr(std::min<std::size_t>(2, report->size()))};
}

std::uint64_t ReadCount(int fd) {
    char digits[32] = {};
    // The library rewrites its count at offset 0 after every write to the file, as padded digits,
    // so this reads the last one. strtoull stops at the padding; an empty counter, where the game
    // wrote nothing, reads as 0.
    if (::pread(fd, digits, sizeof digits - 1, 0) < 0) {
        throw std::system_error(errno, std::generic_category(), "reading the count");
    }
    return std::strtoull(digits, nullptr, 10);
}

// The scene, in a process of its own so that its mounts and users go with it: sets up the
// path, runs the cut game, then the reader. The report: "skip <reason>", "unexpected <what>",
// or a line "<exit> <signal> <bytes> <reader exit>", the game's output on a line, then what the
// reader found.
std::string PlayScene(InPlacePath path, CutKind kind, std::optional<std::uint64_t> cutAt) {
    try {
        Check(::chdir(RunFolder) == 0, "chdir");
        if (std::string reason = SetUp(path); !reason.empty()) {
            return "skip " + reason;
        }
        // Created without close-on-exec, so the descriptor number passed in
        // DUZUVEREZUR_CUT_REPORT_FD is still open in the game after exec.
        const int counter = ::memfd_create("cut-write-count", 0);
        Check(counter >= 0, "memfd_create");
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::vector<std::string> environment = {
            std::string("LD_PRELOAD=") + CUT_WRITE_LIBRARY,
            "DUZUVEREZUR_CUT_FILE=" + DeviceAndInode(HighscoreFileName),
            std::string("DUZUVEREZUR_CUT_KIND=") + NameOf(kind),
            "DUZUVEREZUR_CUT_REPORT_FD=" + std::to_string(counter),
            // The sanitizers' runtime would refuse to run behind the preloaded library.
            std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0",
        };
        if (cutAt) {
            environment.push_back("DUZUVEREZUR_CUT_AT=" + std::to_string(*cutAt));
        }
        const std::function<std::string()> become = WriterOn(path);
        // Runs in the game's process before it starts. If the switch of user fails, exit 126 keeps
        // the game from running as the wrong user; Classify then counts the run as no answer.
        const PlayerOutcome game = RunPlayer({"enter", "Zora", "1000"}, {}, environment, [&become] {
            if (!become().empty()) {
                ::_exit(126);
            }
        });
        const std::uint64_t written = ReadCount(counter);
        ::close(counter);
        // Runs from this scene's process, so the reader sees the same bind mount or tmpfs as the
        // game.
        const auto [readerExitCode, readerOutput] = ReadAfresh(become);
        std::ostringstream report;
        report << game.exitCode << ' ' << game.signal << ' ' << written << ' ' << readerExitCode << '\n'
               << game.output << '\n'
               << readerOutput;
        return report.str();
    } catch (const std::exception& error) {
        return std::string("unexpected ") + error.what();
    }
}

void ClearRunFolder() {
    std::error_code ignored;
    // The folder may have been left at mode 0555, which would stop remove_all; errors are ignored,
    // so a missing folder is no failure.
    fs::permissions(RunFolder, fs::perms::owner_all, ignored);
    fs::remove_all(RunFolder, ignored);
}

void Classify(CutRun& run, CutKind kind) {
    // Matches Zora 1000 anywhere among the places, not only at the top.
    const bool zoraEntered = std::find(run.places.begin(), run.places.end(), NewTable[0]) != run.places.end();
    run.table = run.places == OldTable   ? TableAfter::OldWhole
                : run.places == NewTable ? TableAfter::NewWhole
                                         : TableAfter::Torn;
    // Emil makes room for Zora; the four above him stay in any case.
    const auto stays = zoraEntered ? std::vector(OldTable.begin(), OldTable.end() - 1) : OldTable;
    for (const auto& score : stays) {
        if (std::find(run.places.begin(), run.places.end(), score) == run.places.end()) {
            run.lost.push_back(score.first + " " + std::to_string(score.second));
        }
    }
    const PlayerOutcome& game = run.player;
    // Exit 0 claims the new table and exit 1 claims the old one; any other ending is a false
    // report unless a die cut killed the game.
    if (game.exitCode == 0) {
        run.falseReport = run.table != TableAfter::NewWhole;
    } else if (game.exitCode == 1) {
        run.falseReport = run.table != TableAfter::OldWhole;
    } else {
        // Only the cut that kills may end the game without a word.
        run.falseReport = !(kind == CutKind::Die && game.signal == SIGKILL);
    }
}

}  // namespace

const char* NameOf(InPlacePath path) {
    switch (path) {
        case InPlacePath::HardLinkedFile: return "HardLinkedFile";
        case InPlacePath::BoundSingleFile: return "BoundSingleFile";
        case InPlacePath::FolderThePlayerMayNotWrite: return "FolderThePlayerMayNotWrite";
        case InPlacePath::StickySharedFolder: return "StickySharedFolder";
        case InPlacePath::FullDisk: return "FullDisk";
    }
    return "?";
}

// These strings must match the names the preloaded library accepts; any other name there leaves
// the writes only counted.
const char* NameOf(CutKind kind) {
    switch (kind) {
        case CutKind::Die: return "die";
        case CutKind::Eio: return "eio";
        case CutKind::Short: return "short";
        case CutKind::EioSticky: return "eio-sticky";
    }
    return "?";
}

std::string CutRun::Told() const {
    if (player.exitCode == 0) return "success";
    // Keeps the output after the first '?'; with no '?', find returns npos and npos + 1 wraps to
    // 0, so the whole output is kept.
    if (player.exitCode == 1) return "error" + player.output.substr(player.output.find('?') + 1);
    if (player.signal != 0) return "nothing (killed by signal " + std::to_string(player.signal) + ")";
    return "no answer (exit " + std::to_string(player.exitCode) + ")";
}

std::string CutRun::Describe() const {
    if (!unexpected.empty()) {
        return "the run failed: " + unexpected;
    }
    std::string text = "told " + Told() + ", " + std::to_string(bytesWritten) + " bytes written; the reader ";
    if (readerExitCode != 0) {
        text += "failed: " + readerError;
    } else {
        text += "found";
        for (const auto& [name, points] : places) {
            text += " " + name + " " + std::to_string(points) + ",";
        }
        text.pop_back();
    }
    if (!lost.empty()) {
        text += "; lost:";
        for (const std::string& score : lost) {
            text += " " + score;
        }
    }
    return text;
}

CutRun RunCutWrite(InPlacePath path, CutKind kind, std::optional<std::uint64_t> cutAt) {
    CutRun run;
    if (run.skipReason = WhyTheWriterIsMissing(path); !run.skipReason.empty()) {
        return run;
    }
    // The players reach the run folder through this one.
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ClearRunFolder();
    fs::create_directory(RunFolder);
    const std::optional<std::string> report =
        FinishReportingChild(StartReportingChild([=] { return PlayScene(path, kind, cutAt); }));
    ClearRunFolder();
    if (!report) {
        run.unexpected = "the scene's process did not finish normally";
        return run;
    }
    if (report->starts_with("skip ")) {
        run.skipReason = report->substr(5);
        return run;
    }
    if (report->starts_with("unexpected ")) {
        run.unexpected = report->substr(11);
        return run;
    }
    std::istringstream lines(*report);
    std::string line;
    std::getline(lines, line);
    // Reads the fields in the order PlayScene writes them: game exit, signal, bytes counted,
    // reader exit.
    std::istringstream(line) >> run.player.exitCode >> run.player.signal >> run.bytesWritten >> run.readerExitCode;
    std::getline(lines, run.player.output);
    if (run.readerExitCode == 0) {
        // Each place line is "POINTS NAME". The >> operator takes the points, and getline takes
        // the rest with its leading space, which substr(1) removes.
        for (std::int32_t points = 0; lines >> points && std::getline(lines, line);) {
            run.places.emplace_back(line.substr(line.empty() ? 0 : 1), points);
        }
    } else {
        std::getline(lines, run.readerError);
    }
    // Exit 1 is a reader's InOutError, which Classify still judges; exit 2 means the user switch
    // failed and -1 means the reader's process failed.
    if (run.readerExitCode != 0 && run.readerExitCode != 1) {
        run.unexpected = "the reader could not read: " + run.readerError;
        return run;
    }
    Classify(run, kind);
    return run;
}

// The spread points are total * i / (spread + 1), rounded down. For total 1300 and spread 6 they
// are 185, 371, 557, 742, 928 and 1114, added to 0, 1, 1299, 1300, 260, 261, 520, 521, 780, 781,
// 1040 and 1041.
std::vector<std::uint64_t> CutPoints(std::uint64_t total, int spread) {
    std::vector<std::uint64_t> points = {0, 1, total - 1, total};
    for (std::uint64_t start = RecordBytes; start < total; start += RecordBytes) {
        points.insert(points.end(), {start, start + 1});
    }
    for (int i = 1; i <= spread; ++i) {
        points.push_back(total * static_cast<std::uint64_t>(i) / static_cast<std::uint64_t>(spread + 1));
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Drops cuts beyond the total; with a total of 0, total - 1 wraps to the largest value and is
    // removed here.
    std::erase_if(points, [total](std::uint64_t point) { return point > total; });
    return points;
}

}  // namespace duzuverezur::testing
