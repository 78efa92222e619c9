#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>
#include <string>

#include "ui/help_placement.h"

namespace duzuverezur {
namespace {

const QRect Screen(0, 0, 1024, 768);
const QRect SecondScreen(1024, 0, 1280, 1024);  // to the right of the first
const QSize Help(300, 400);

struct PlacementCase {
    std::string name;
    QRect mainFrame;
    QSize helpFrame;
    QRect screen;
    QPoint expected;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.name; }

class HelpWindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(HelpWindowPlacement, PutsTheHelpFrameWhereTheScreenHasRoomForIt) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(HelpWindowPosition(c.mainFrame, c.helpFrame, c.screen), c.expected);
}

// A main frame's right edge lies at left + width, its centre at left + width / 2; the help frame
// keeps HelpWindowGap from the main frame's edge.
INSTANTIATE_TEST_SUITE_P(
    Branches, HelpWindowPlacement,
    ::testing::Values(
        // Beside on the right, tops level.
        PlacementCase{"RightWhereBothSidesHaveRoom", {400, 50, 200, 300}, Help, Screen, {600 + HelpWindowGap, 50}},
        PlacementCase{"RightWhereItJustFits", {316, 50, 400, 300}, Help, Screen, {716 + HelpWindowGap, 50}},
        // On the left once the right lacks a single pixel.
        PlacementCase{
            "LeftWhereTheRightLacksAPixel", {317, 50, 400, 300}, Help, Screen, {317 - HelpWindowGap - 300, 50}},
        PlacementCase{"LeftWhereItJustFits", {308, 50, 700, 300}, Help, Screen, {308 - HelpWindowGap - 300, 50}},
        PlacementCase{
            "LeftOnAScreenOfItsOwn", {1400, 50, 800, 300}, Help, SecondScreen, {1400 - HelpWindowGap - 300, 50}},
        // Centred on the main window once neither side has room.
        PlacementCase{"CentredWhereTheLeftLacksAPixel", {307, 50, 700, 300}, Help, Screen, {657 - 150, 200 - 200}},
        PlacementCase{"CentredWhereTheLeftRunsOffAScreenOfItsOwn",
                      {1330, 50, 900, 300},
                      Help,
                      SecondScreen,
                      {1780 - 150, 200 - 200}},
        // Kept on the screen.
        PlacementCase{
            "BesideAndMovedUpOffTheBottom", {100, 500, 400, 200}, Help, Screen, {500 + HelpWindowGap, 768 - 400}},
        PlacementCase{
            "BesideAndMovedDownBelowTheTop", {1100, -30, 400, 300}, Help, SecondScreen, {1500 + HelpWindowGap, 0}},
        PlacementCase{"CentredAndMovedInFromTheLeft", {-600, 100, 1200, 300}, {500, 400}, Screen, {0, 50}},
        PlacementCase{"CentredAndMovedInFromTheRight", {500, 100, 1200, 300}, {500, 400}, Screen, {1024 - 500, 50}},
        PlacementCase{
            "TallerThanTheScreenItsTopAtTheScreensTop", {0, 0, 1024, 700}, {600, 800}, Screen, {512 - 300, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace duzuverezur
