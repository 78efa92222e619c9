// Temporary files that games killed mid-write left beside the table: the next write removes
// those whose writer is gone, and nothing else.

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/zora_enters.h"

namespace duzuverezur::testing {
namespace {

// The number of a process that has just ended and been reaped.
pid_t GonePid() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(InFreshDirectory, AnEntryRemovesTheTemporaryFilesOfGoneWritersOnlyAndStoresItself) {
    WriteBytes(FiveEntries);
    const std::string gone = std::to_string(GonePid());
    const std::string live = "1";  // init: it never ends
    const std::vector<std::string> removed = {"Highscore.hsf.tmp" + gone + "-0", "Highscore.hsf.tmp" + gone + "-17"};
    const std::vector<std::string> kept = {
        "Highscore.hsf.tmp" + live + "-0",  // a writer still at work
        "Highscore.hsf.tmp" + gone,         // names of other making
        "Highscore.hsf.tmpx-0",
        "Highscore.hsf.tmp-0",
        "Other.hsf.tmp" + gone + "-0",
    };
    for (const std::string& name : removed) {
        WriteBytes("half a table", name);
    }
    for (const std::string& name : kept) {
        WriteBytes("not ours to remove", name);
    }

    ZoraEnters(highscores_);

    EXPECT_EQ(ReadBytes(), FiveEntriesAfterZora);
    std::vector<std::string> expected = kept;
    expected.push_back(HighscoreFileName);
    EXPECT_THAT(DirectoryEntries(), ::testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace duzuverezur::testing
