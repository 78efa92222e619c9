// Faults of a real disk, each set up in a child process: a full tmpfs or a read-only one in a
// private mount namespace, or a file size limit. Where the machine allows no mount namespace
// the test is skipped and says why.

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/highscore/child_process.h"
#include "tests/highscore/highscore_fixture.h"
#include "tests/highscore/scripted_dialogs.h"

namespace duzuverezur::testing {
namespace {

using ::testing::ElementsAre;

constexpr std::size_t SmallDisk = 64 * 1024;

const std::string Original =
    Record("Anna", 70) + Record("Bert", 60) + Record("Cleo", 50) + Record("Dora", 40) + Record("Emil", 30);

// A table that differs from Original in every record, so any part of it on disk shows.
void FillTableWithOtherEntries(HighscoreFile& highscores) {
    for (THighscoreEntry& entry : highscores.table()) {
        SetNameBytes(entry, "Zacharias");
        entry.Points = 999;
    }
}

// The disks the faults happen on, each a private tmpfs mounted over the test's directory in
// the child; an empty result means the disk is ready, anything else why it cannot be had.
std::string FullEmptyDisk() {
    if (std::string reason = MountPrivateTmpfsHere(SmallDisk); !reason.empty()) {
        return reason;
    }
    FillDisk();
    return {};
}

std::string FullDiskHoldingOriginal() {
    if (std::string reason = MountPrivateTmpfsHere(SmallDisk); !reason.empty()) {
        return reason;
    }
    WriteBytes(Original);
    FillDisk();
    return {};
}

std::string ReadOnlyDiskHoldingOriginal() {
    if (std::string reason = MountPrivateTmpfsHere(SmallDisk); !reason.empty()) {
        return reason;
    }
    WriteBytes(Original);
    return RemountHereReadOnly();
}

class DiskFault : public InFreshDirectory {
protected:
    void WriteOtherTable() {
        FillTableWithOtherEntries(highscores_);
        highscores_.WriteHighscoreFile();
    }

    ChildOutcome Run(const std::function<std::string()>& prepare, const std::function<void()>& step) {
        ChildOutcome outcome = RunInChild(prepare, step);
        EXPECT_EQ(outcome.unexpected, "");
        return outcome;
    }
};

#define SKIP_IF_THE_MACHINE_CANNOT(outcome)   \
    if (!(outcome).skipReason.empty()) {      \
        GTEST_SKIP() << (outcome).skipReason; \
    }

// A same-size rewrite needs no room that the old table does not already take.
TEST_F(DiskFault, AFullDiskRewritesTheFileInPlaceWhereNoSecondCopyFits) {
    const ChildOutcome outcome = Run(FullDiskHoldingOriginal, [this] { WriteOtherTable(); });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
    std::string otherTable;
    for (int place = 0; place < 5; ++place) {
        otherTable += Record("Zacharias", 999);
    }
    EXPECT_EQ(outcome.fileAfter, otherTable);
    EXPECT_THAT(outcome.directoryAfter, ElementsAre(HighscoreFileName, "filler")) << "the temporary file is removed";
}

TEST_F(DiskFault, AFullDiskLeavesNoFileAtAllWhenTheFirstFileCannotBeCreated) {
    const ChildOutcome outcome = Run(FullEmptyDisk, [this] { highscores_.EnsureHighscoreFile(); });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, 101);
    EXPECT_EQ(outcome.fileAfter, std::nullopt) << "a short file would be read as damaged at every start";
    EXPECT_THAT(outcome.directoryAfter, ElementsAre("filler"));
}

TEST_F(DiskFault, AFullDiskKeepsTheConfirmedEntry) {
    const ChildOutcome outcome = Run(FullDiskHoldingOriginal, [this] {
        ScriptedDialogs dialogs;
        dialogs.names = {"Zacharias"};
        dialogs.answers = {DialogAnswer::Yes};
        highscores_.EnterHighscore(100, dialogs);
    });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, std::nullopt) << outcome.errorText;
    EXPECT_EQ(outcome.fileAfter, Record("Zacharias", 100) + Original.substr(0, 4 * 260));
}

TEST_F(DiskFault, AReadOnlyDiskRefusesTheWriteAndKeepsTheOldFile) {
    const ChildOutcome outcome = Run(ReadOnlyDiskHoldingOriginal, [this] { WriteOtherTable(); });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, 5);
    EXPECT_EQ(outcome.errorText, "Dateizugriff verweigert");
    EXPECT_EQ(outcome.fileAfter, Original);
    EXPECT_THAT(outcome.directoryAfter, ElementsAre(HighscoreFileName));
}

TEST_F(DiskFault, AReadOnlyDiskRefusesEvenReadingBecauseReadingOpensForWriting) {
    const ChildOutcome outcome = Run(ReadOnlyDiskHoldingOriginal, [this] { highscores_.ReadHighscoreFile(); });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, 5);
    EXPECT_EQ(outcome.errorText, "Dateizugriff verweigert");
}

// The file size limit lets the fourth record go only part of the way: a real short write.
TEST_F(DiskFault, AWriteThatStoresFewerThan260BytesIsDiskFullAndKeepsTheOldFile) {
    WriteBytes(Original);
    const ChildOutcome outcome = Run(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1000, 1000};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                return std::string("cannot limit the file size: ") + std::strerror(errno);
            }
            return std::string();
        },
        [this] { WriteOtherTable(); });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, 101);
    EXPECT_EQ(outcome.errorText, "Zu wenig Speicherplatz");
    EXPECT_EQ(outcome.fileAfter, Original);
    EXPECT_THAT(outcome.directoryAfter, ElementsAre(HighscoreFileName));
}

TEST_F(DiskFault, NoFreeFileDescriptorFailsTheReadWithTooManyOpenFiles) {
    WriteBytes(Original);
    std::vector<int> usedUp;
    const ChildOutcome outcome = Run(
        [&usedUp] {
            const rlimit limit{32, 32};
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
                return std::string("cannot limit the open files: ") + std::strerror(errno);
            }
            for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) {
                usedUp.push_back(fd);
            }
            if (errno != EMFILE) {
                return std::string("cannot use up the file descriptors: ") + std::strerror(errno);
            }
            return std::string();
        },
        [&] {
            // The report back needs descriptors of its own.
            auto freeThem = [&usedUp] {
                for (const int fd : usedUp) {
                    ::close(fd);
                }
            };
            try {
                highscores_.ReadHighscoreFile();
            } catch (...) {
                freeThem();
                throw;
            }
            freeThem();
        });
    SKIP_IF_THE_MACHINE_CANNOT(outcome);
    EXPECT_EQ(outcome.errorNumber, 4);
    EXPECT_EQ(outcome.errorText, "Zu viele geöffnete Dateien");
    EXPECT_EQ(outcome.fileAfter, Original);
}

}  // namespace
}  // namespace duzuverezur::testing
