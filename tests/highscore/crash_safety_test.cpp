// A writer killed with SIGKILL at random points of WriteHighscoreFile must leave behind either
// the file as it was before that write or the file as the write meant it, all 1300 bytes,
// never a mixture, a shorter file or none. Its temporary files may stay behind until the next
// write, which removes them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "highscore/highscore_file.h"
#include "tests/highscore/crash_tables.h"
#include "tests/highscore/highscore_bytes.h"
#include "tests/support/temp_working_directory.h"

namespace duzuverezur {
namespace {

constexpr int Kills = 300;

std::string FileBytes(const HighscoreTable& table) {
    std::string bytes;
    for (const THighscoreEntry& entry : table) {
        const RecordBytes record = EncodeEntry(entry);
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

// Starts the writer in the working directory and returns once it is about to write.
pid_t StartWriter() {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::close(ready[1]);
        ::execl(HIGHSCORE_WRITER, HIGHSCORE_WRITER, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? pid : -1;
}

void SleepMicroseconds(long microseconds) {
    timespec delay{microseconds / 1'000'000, (microseconds % 1'000'000) * 1000};
    ::clock_nanosleep(CLOCK_MONOTONIC, 0, &delay, nullptr);
}

TEST(HighscoreCrashSafetyTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    testing::TempWorkingDirectory directory;
    const std::string oldBytes = FileBytes(testing::CrashTable(0));
    const std::string newBytes = FileBytes(testing::CrashTable(1));
    ASSERT_EQ(oldBytes.size(), HighscoreFileSize);
    ASSERT_NE(oldBytes, newBytes);

    // How long one write takes here, so that the kills spread over a few of them.
    HighscoreFile probe;
    probe.table() = testing::CrashTable(0);
    const auto probeStart = std::chrono::steady_clock::now();
    constexpr int ProbeWrites = 10;
    for (int i = 0; i < ProbeWrites; ++i) probe.WriteHighscoreFile();
    const long writeMicroseconds = std::max<long>(
        20,
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - probeStart).count() /
            ProbeWrites);
    ASSERT_EQ(testing::ReadBytes(), oldBytes);

    std::mt19937 random(4711);
    const std::regex leftover(R"(Highscore\.hsf\.tmp[0-9]+-[0-9]+)");
    int sawOld = 0;
    int sawNew = 0;
    int killedMidWrite = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t writer = StartWriter();
        ASSERT_GT(writer, 0) << "the writer did not start";
        // Mostly within the first few writes, some right at the start of the first.
        const long delay =
            kill % 4 == 0 ? static_cast<long>(random() % 50) : static_cast<long>(random() % (4 * writeMicroseconds));
        SleepMicroseconds(delay);
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

        const auto bytes = testing::ReadBytes();
        ASSERT_TRUE(bytes.has_value()) << "no Highscore.hsf after kill " << kill << " at " << delay << " µs";
        ASSERT_TRUE(*bytes == oldBytes || *bytes == newBytes)
            << "after kill " << kill << " at " << delay << " µs the file holds " << bytes->size()
            << " bytes that are neither the old nor the new table";
        (*bytes == oldBytes ? sawOld : sawNew) += 1;

        // Earlier leftovers may still be there when a writer was killed before its first write.
        const std::string ownLeftover = "Highscore.hsf.tmp" + std::to_string(writer) + "-";
        bool leftBehind = false;
        for (const std::string& name : testing::DirectoryEntries()) {
            if (name == testing::HighscoreFileName) continue;
            ASSERT_TRUE(std::regex_match(name, leftover)) << "unexpected file " << name;
            leftBehind = leftBehind || name.starts_with(ownLeftover);
        }
        killedMidWrite += leftBehind;
    }
    HighscoreFile survivor;
    survivor.table() = testing::CrashTable(0);
    survivor.WriteHighscoreFile();
    EXPECT_EQ(testing::DirectoryEntries(), std::vector<std::string>{testing::HighscoreFileName})
        << "the next write leaves none of the killed writers' temporary files";
    // The kills must have landed both before and after a rename, and inside writes.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(killedMidWrite, 0);
    RecordProperty("kills_with_temporary_left_behind", killedMidWrite);
    std::printf("%d kills, one write %ld µs: %d left the old table, %d the new, %d left a temporary file\n", Kills,
                writeMicroseconds, sawOld, sawNew, killedMidWrite);
}

}  // namespace
}  // namespace duzuverezur
