// A rewrite in place cut part of the way, on every path where the table cannot be replaced by a
// rename. Each path is set up for real (a hard link, a bind mount, a folder the player may not
// write, another user's table in a sticky folder, a full tmpfs); the cut is injected by a
// preloaded library, standing for what this machine cannot do on demand:
//   die         a power cut, or the game killed mid-write
//   eio         a write that fails part of the way: a network or FUSE file system, a bad sector
//   short       a write that stores only part of its bytes: the last free block of a disk
//   eio-sticky  a dying disk or a pulled USB stick: nothing written after the fault arrives
// After every cut a fresh reader must find the old table or the new one whole, with no score
// stored before missing, and the game must have said which: success only with the new table,
// an error only with the old one.

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/highscore/cut_write_run.h"
#include "tests/support/temp_working_directory.h"

namespace duzuverezur::testing {
namespace {

// Points spread between the record boundaries, besides them.
constexpr int SpreadCuts = 6;
// The faults listed in a failure, so that a torn table everywhere still reads.
constexpr std::size_t ListedFaults = 8;

class ACutRewriteInPlace : public ::testing::TestWithParam<std::tuple<InPlacePath, CutKind>> {
protected:
    TempWorkingDirectory directory_;
};

TEST_P(ACutRewriteInPlace, LeavesTheOldTableOrTheNewOneWholeAndSaysWhich) {
    const auto [path, kind] = GetParam();
    const CutRun uncut = RunCutWrite(path, kind, std::nullopt);
    if (!uncut.skipReason.empty()) {
        GTEST_SKIP() << uncut.skipReason;
    }
    ASSERT_TRUE(uncut.Sound() && uncut.table == TableAfter::NewWhole) << "uncut: " << uncut.Describe();
    ASSERT_GT(uncut.bytesWritten, 0u) << "the table was not rewritten in place";

    std::vector<std::string> faults;
    const std::vector<std::uint64_t> cuts = CutPoints(uncut.bytesWritten, SpreadCuts);
    for (const std::uint64_t cut : cuts) {
        const CutRun run = RunCutWrite(path, kind, cut);
        if (!run.Sound()) {
            faults.push_back("cut at " + std::to_string(cut) + ": " + run.Describe());
        }
    }
    std::string listed;
    for (std::size_t i = 0; i < faults.size() && i < ListedFaults; ++i) {
        listed += "\n  " + faults[i];
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cuts.size() << " cuts of " << uncut.bytesWritten
                                << " bytes went wrong:" << listed;
}

INSTANTIATE_TEST_SUITE_P(Paths, ACutRewriteInPlace,
                         ::testing::Combine(::testing::Values(InPlacePath::HardLinkedFile, InPlacePath::BoundSingleFile,
                                                              InPlacePath::FolderThePlayerMayNotWrite,
                                                              InPlacePath::StickySharedFolder, InPlacePath::FullDisk),
                                            ::testing::Values(CutKind::Die, CutKind::Eio, CutKind::Short,
                                                              CutKind::EioSticky)),
                         [](const auto& info) {
                             std::string kind = NameOf(std::get<1>(info.param));
                             std::erase(kind, '-');
                             return std::string(NameOf(std::get<0>(info.param))) + "_" + kind;
                         });

}  // namespace
}  // namespace duzuverezur::testing
