// What the game asks of the window manager for its windows, decided without one.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/desktop_window.h"
#include "platform/x11_frame.h"

namespace duzuverezur {
namespace {

// One centring case: the area a window may use, its frame's size and the expected top-left corner.
// PrintTo makes gtest name a failing case instead of printing its bytes.
struct CentringCase {
    const char* name;
    QRect available;
    QSize frame;
    QPoint topLeft;
    friend void PrintTo(const CentringCase& c, std::ostream* os) { *os << c.name; }
};

class CentredFrameTest : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentredFrameTest, PutsTheFramesMiddleOnTheAvailableAreasMiddle) {
    EXPECT_EQ(CentredFrame(GetParam().available, GetParam().frame), GetParam().topLeft);
}

// Worked: (1024 − 602) / 2 = 211 and (768 − 497) / 2 = 135, rounded down. Below a panel, 30 + (738
// − 497) / 2 = 150. On a second screen, 1920 + (1280 − 400) / 2 = 2360. A frame larger than its
// area gets a negative corner: (800 − 900) / 2 = −50.
INSTANTIATE_TEST_SUITE_P(Areas, CentredFrameTest,
                         ::testing::Values(CentringCase{"WholeScreen", {0, 0, 1024, 768}, {602, 497}, {211, 135}},
                                           // A panel along the top takes 30 pixels: the middle moves down by half.
                                           CentringCase{"BelowAPanel", {0, 30, 1024, 738}, {602, 497}, {211, 150}},
                                           CentringCase{"SecondScreen", {1920, 0, 1280, 1024}, {400, 300}, {2360, 362}},
                                           CentringCase{"LargerThanTheArea", {0, 0, 800, 600}, {900, 700}, {-50, -50}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The five fields: flags, functions, decorations, input mode, status.
constexpr uint32_t Minimise = 8, Maximise = 16, Close = 32;
// Minimise, Maximise and Close are bits of the functions field, and these are bits of the
// decorations field. Bit 1 in either field means "all but those named", so the test requires it to
// be clear.
constexpr uint32_t MinimiseBox = 32, MaximiseBox = 64, AllDecorations = 1, AllFunctions = 1;

// Even the main window, which asks for a maximise button, must get no maximising. Close and
// minimise follow the window's flags, one by one.
TEST(FixedSizeMotifHints, NameFunctionsAndDecorationsAndNeverAllowMaximising) {
    const Qt::WindowFlags dialogWithoutClose = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags mainWindow = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint;
    for (const Qt::WindowFlags flags :
         {dialogWithoutClose, dialogWithoutClose | Qt::WindowCloseButtonHint, mainWindow}) {
        const auto hints = FixedSizeMotifHints(flags);
        EXPECT_EQ(hints[0], 1u | 2u) << "both functions and decorations are named";
        EXPECT_EQ(hints[1] & (Maximise | AllFunctions), 0u) << "no maximising, and no 'all but'";
        EXPECT_EQ(hints[2] & (MaximiseBox | AllDecorations), 0u);
        EXPECT_EQ((hints[1] & Close) != 0, flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ((hints[1] & Minimise) != 0, flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ((hints[2] & MinimiseBox) != 0, flags.testFlag(Qt::WindowMinimizeButtonHint));
    }
}

}  // namespace
}  // namespace duzuverezur
