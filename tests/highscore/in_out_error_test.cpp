/*
 * Checks that InOutErrorNumber maps platform errno values to the program's error numbers and that
 * InOutError carries that number with its German text. Several errno values share one number, and
 * an unmapped errno passes through unchanged.
 */
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include <ostream>

#include "highscore/in_out_error.h"

namespace duzuverezur {
namespace {

// name serves as the test's name suffix and as its printed form; the other fields are the input
// and the expected number and text.
struct ErrnoCase {
    const char* name;
    int errnoValue;
    int number;
    const char* text;
    // Without PrintTo, gtest would print the struct as raw bytes in failure messages.
    friend void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }
};

class InOutErrorOfErrno : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(InOutErrorOfErrno, CarriesTheNumberAndTheGermanTextOfThatNumber) {
    const ErrnoCase& c = GetParam();
    const InOutError error(InOutErrorNumber(c.errnoValue));
    EXPECT_EQ(error.number(), c.number);
    EXPECT_STREQ(error.what(), c.text);
}

// Mapping: ENOENT becomes 2; name errors become 3; descriptor exhaustion becomes 4; refusals and
// read-only file systems become 5; no space or quota becomes 101; EIO becomes 1117. EISDIR is
// unmapped and keeps 21, with the generic text.
INSTANTIATE_TEST_SUITE_P(PlatformErrors, InOutErrorOfErrno,
                         ::testing::Values(ErrnoCase{"MissingFile", ENOENT, 2, "Datei nicht gefunden"},
                                           ErrnoCase{"NameTooLong", ENAMETOOLONG, 3, "Ungültiger Dateiname"},
                                           ErrnoCase{"PathThroughAFile", ENOTDIR, 3, "Ungültiger Dateiname"},
                                           ErrnoCase{"NameRejected", EINVAL, 3, "Ungültiger Dateiname"},
                                           ErrnoCase{"ProcessOutOfDescriptors", EMFILE, 4,
                                                     "Zu viele geöffnete Dateien"},
                                           ErrnoCase{"SystemOutOfDescriptors", ENFILE, 4, "Zu viele geöffnete Dateien"},
                                           ErrnoCase{"AccessRefused", EACCES, 5, "Dateizugriff verweigert"},
                                           ErrnoCase{"OperationNotPermitted", EPERM, 5, "Dateizugriff verweigert"},
                                           ErrnoCase{"ReadOnlyFileSystem", EROFS, 5, "Dateizugriff verweigert"},
                                           ErrnoCase{"DiskFull", ENOSPC, 101, "Zu wenig Speicherplatz"},
                                           ErrnoCase{"QuotaExceeded", EDQUOT, 101, "Zu wenig Speicherplatz"},
                                           // EIO is 5 here: passed on as it is, it would claim a refused access.
                                           ErrnoCase{"DeviceFailure", EIO, 1117, "E/A-Fehler 1117"},
                                           ErrnoCase{"IsADirectory", EISDIR, EISDIR, "E/A-Fehler 21"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 100 is the number for a read past the end; the dialog test's empty and truncated files show this
// text followed by a period.
TEST(InOutErrorText, OfAShortReadSaysTheReadWentBeyondTheEnd) {
    EXPECT_EQ(InOutErrorText(100), "Versuch hinter dem Dateiende zu lesen");
}

}  // namespace
}  // namespace duzuverezur
