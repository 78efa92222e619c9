// Which window system the game asks Qt for, from the session it starts in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/window_system_choice.h"

namespace duzuverezur {
namespace {

struct ChoiceCase {
    const char* name;
    SessionEnvironment session;
    const char* chosen;  // nullptr: Qt's own choice stands
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ChosenPlatformTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChosenPlatformTest, TakesXWaylandOnGnomesWaylandSessionOnly) {
    const auto chosen = ChosenPlatform(GetParam().session);
    if (GetParam().chosen) {
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), GetParam().chosen);
    } else {
        EXPECT_FALSE(chosen.has_value()) << chosen->toStdString();
    }
}

// Fields: QT_QPA_PLATFORM, XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP, WAYLAND_DISPLAY, DISPLAY, -platform.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ChosenPlatformTest,
    ::testing::Values(
        ChoiceCase{"GnomeWayland", {"", "wayland", "GNOME", "wayland-0", ":0", false}, "xcb;wayland"},
        ChoiceCase{"UbuntusGnome", {"", "wayland", "ubuntu:GNOME", "wayland-0", ":0", false}, "xcb;wayland"},
        ChoiceCase{"GnomeClassic", {"", "wayland", "GNOME-Classic:GNOME", "wayland-0", ":1", false}, "xcb;wayland"},
        ChoiceCase{"GnomeInSmallLetters", {"", "wayland", "gnome", "wayland-1", ":0", false}, "xcb;wayland"},
        // The user's word wins, in the environment or on the command line.
        ChoiceCase{"GnomeWithPlatformSet", {"wayland", "wayland", "GNOME", "wayland-0", ":0", false}, nullptr},
        ChoiceCase{"GnomeWithPlatformArgument", {"", "wayland", "GNOME", "wayland-0", ":0", true}, nullptr},
        // Without XWayland there is only Wayland.
        ChoiceCase{"GnomeWithoutXWayland", {"", "wayland", "GNOME", "wayland-0", "", false}, nullptr},
        ChoiceCase{"GnomeWithoutWaylandDisplay", {"", "wayland", "GNOME", "", ":0", false}, nullptr},
        ChoiceCase{"GnomeOnX11", {"", "x11", "GNOME", "", ":0", false}, nullptr},
        // KDE, sway and the rest keep native Wayland.
        ChoiceCase{"KdeWayland", {"", "wayland", "KDE", "wayland-0", ":1", false}, nullptr},
        ChoiceCase{"Sway", {"", "wayland", "sway", "wayland-1", ":0", false}, nullptr},
        ChoiceCase{"NoDesktopNamed", {"", "wayland", "", "wayland-0", ":0", false}, nullptr},
        ChoiceCase{"ADesktopWhoseNameHoldsGnome", {"", "wayland", "NotGNOME", "wayland-0", ":0", false}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duzuverezur
