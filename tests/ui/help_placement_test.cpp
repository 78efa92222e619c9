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
const QSize Wide(640, 640);  // wider than the narrowest

struct PlacementCase {
    std::string name;
    QRect mainFrame;
    QSize helpFrame;
    QRect screen;
    QPoint expected;
    QSize expectedSize = {};  // the help frame's own where empty
};

void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.name; }

class HelpWindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(HelpWindowPlacement, PutsTheHelpFrameWhereTheScreenHasRoomForItAndAtASizeThatFits) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(HelpWindowFrame(c.mainFrame, c.helpFrame, c.screen),
              QRect(c.expected, c.expectedSize.isEmpty() ? c.helpFrame : c.expectedSize));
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
        PlacementCase{"CentredAndMovedInFromTheLeft", {-600, 100, 1400, 300}, {500, 400}, Screen, {0, 50}},
        PlacementCase{"CentredAndMovedInFromTheRight", {300, 100, 1200, 300}, {500, 400}, Screen, {1024 - 500, 50}},
        // No larger than the screen.
        PlacementCase{"TallerThanTheScreenCutToItsHeightAtItsTop",
                      {0, 0, 1024, 700},
                      {600, 800},
                      Screen,
                      {512 - 300, 0},
                      {600, 768}},
        // Narrowed to the room beside the main window where neither side has the help's width.
        PlacementCase{"NarrowedOnTheRight", {200, 50, 400, 300}, Wide, Screen, {608, 50}, {416, 640}},
        PlacementCase{"NarrowedOnTheLeft", {450, 50, 400, 300}, Wide, Screen, {0, 50}, {442, 640}},
        PlacementCase{"NarrowedToTheNarrowest", {200, 50, 496, 300}, Wide, Screen, {704, 50}, {320, 640}},
        PlacementCase{"CentredWhereTheWiderSideLacksAPixelOfTheNarrowest", {200, 50, 497, 300}, Wide, Screen, {129, 0}},
        // The game at scale 1.25 (its pixels as Qt counts them) on 1920 × 1080 and on 1366 × 768.
        PlacementCase{"BesideOn1920x1080At1point25",
                      {467, 164, 602, 514},
                      {640, 670},
                      {0, 0, 1536, 864},
                      {1077, 164},
                      {459, 670}},
        PlacementCase{"CentredOn1366x768At1point25AndCutToTheScreen",
                      {245, 40, 602, 514},
                      {640, 670},
                      {0, 0, 1093, 614},
                      {226, 0},
                      {640, 614}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace duzuverezur
