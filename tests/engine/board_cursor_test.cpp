#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/board_cursor.h"

namespace duzuverezur {
namespace {

// Keys as a player types them: U R D L for the arrows, T for the switch to and from the swivels.
BoardCursor After(const std::string& keys) {
    BoardCursor cursor;
    for (char key : keys) {
        switch (key) {
            case 'U': cursor.Move(Direction::Up); break;
            case 'R': cursor.Move(Direction::Right); break;
            case 'D': cursor.Move(Direction::Down); break;
            case 'L': cursor.Move(Direction::Left); break;
            case 'T': cursor.SwitchLayer(); break;
        }
    }
    return cursor;
}

struct SlotWalk {
    const char* keys;
    SlotCode slot;
};

class CursorOnSlots : public ::testing::TestWithParam<SlotWalk> {};

TEST_P(CursorOnSlots, ArrowsPickASideThenCrossToThePartner) {
    const BoardCursor cursor = After(GetParam().keys);
    EXPECT_FALSE(cursor.onSwivel());
    EXPECT_EQ(cursor.slot(), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Walks, CursorOnSlots,
                         ::testing::Values(SlotWalk{"", 112},          // starts where a left click exchanges
                                           SlotWalk{"R", 124},         // from the right slot across to the left one
                                           SlotWalk{"RR", 122},        // then that cell's right slot
                                           SlotWalk{"D", 113},         // another side of the same cell
                                           SlotWalk{"DD", 211},        // down across into the cell below
                                           SlotWalk{"DDU", 113},       // up from that top slot crosses back
                                           SlotWalk{"DDUU", 111},      // then that cell's top slot
                                           SlotWalk{"U", 111},         // border slot reached
                                           SlotWalk{"UU", 111},        // and the edge holds it
                                           SlotWalk{"LL", 114},        // left edge holds too
                                           SlotWalk{"RRRRRRR", 142},   // across the whole row to the right edge
                                           SlotWalk{"RRRRRRRR", 142},  // where it stops
                                           SlotWalk{"DDDDDDDD", 413},  // down the first column to the bottom edge
                                           SlotWalk{"DDTT", 211}));    // back from the swivel to the same slot

TEST(BoardCursor, EverySlotAndEverySwivelCanBeReached) {
    // Breadth first over what a player can type, from the start: all 64 + 9 places are reached.
    std::set<std::pair<bool, int>> seen;
    std::vector<BoardCursor> frontier{BoardCursor{}};
    const Direction directions[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    for (int depth = 0; depth < 40 && !frontier.empty(); ++depth) {
        std::vector<BoardCursor> next;
        for (const BoardCursor& cursor : frontier) {
            const auto place = std::make_pair(cursor.onSwivel(), cursor.onSwivel() ? cursor.swivel() : cursor.slot());
            if (!seen.insert(place).second) {
                continue;
            }
            for (Direction direction : directions) {
                next.push_back(cursor);
                next.back().Move(direction);
            }
            next.push_back(cursor);
            next.back().SwitchLayer();
        }
        frontier = std::move(next);
    }
    std::set<int> slots, swivels;
    for (const auto& [onSwivel, code] : seen) {
        (onSwivel ? swivels : slots).insert(code);
    }
    EXPECT_EQ(slots.size(), 64u);
    EXPECT_EQ(swivels.size(), 9u);
    for (int code : slots) EXPECT_TRUE(DecodeSlot(code)) << code;
    for (int code : swivels) EXPECT_TRUE(DecodeSwivel(code)) << code;
}

struct SwivelWalk {
    const char* keys;
    SwivelCode swivel;
};

class CursorOnSwivels : public ::testing::TestWithParam<SwivelWalk> {};

TEST_P(CursorOnSwivels, TheSwitchGoesToACornerOfTheSlotAndArrowsStepBetweenSwivels) {
    const BoardCursor cursor = After(GetParam().keys);
    EXPECT_TRUE(cursor.onSwivel());
    EXPECT_EQ(cursor.swivel(), GetParam().swivel);
}

INSTANTIATE_TEST_SUITE_P(Walks, CursorOnSwivels,
                         ::testing::Values(SwivelWalk{"T", 11},      // right slot of (1,1): its lower corner
                                           SwivelWalk{"RRT", 12},    // right slot of (1,2)
                                           SwivelWalk{"RRLT", 11},   // left slot of (1,2): the corner on its left
                                           SwivelWalk{"DDT", 11},    // top slot of (2,1): the corner above it
                                           SwivelWalk{"UT", 11},     // border slots take the nearest inner corner
                                           SwivelWalk{"TRRRR", 13},  // the swivels' edge holds
                                           SwivelWalk{"TDDDLL", 31},
                                           SwivelWalk{"TDRTT", 22}));  // back and forth keeps the swivel near

TEST(BoardCursor, BackFromAFarSwivelLandsOnASlotBesideIt) {
    BoardCursor cursor = After("TDDRR");  // swivel 33, far from slot 112
    ASSERT_EQ(cursor.swivel(), 33);
    cursor.SwitchLayer();
    EXPECT_FALSE(cursor.onSwivel());
    EXPECT_EQ(cursor.slot(), 332);
    EXPECT_EQ(SwivelBesideSlot(cursor.slot()), 33);
}

}  // namespace
}  // namespace duzuverezur
