/*
 * Tests the board's codes and helpers. A slot code is three decimal digits (row, column, side,
 * with sides 1 to 4 for top, right, bottom, left) and a swivel code is two (row, column).
 * DecodeSlot and DecodeSwivel accept only the 64 slots and 9 swivels. ValidField maps a slot to
 * the slot facing it across a cell edge, or to -1. AllSolved counts the cells whose four sides
 * hold one symbol, and a default Board is all zero, which counts as fully solved.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/board.h"
#include "tests/support/engine_fakes.h"

namespace duzuverezur {
namespace {

// The slot that ValidField should return for a given slot, with -1 meaning no partner.
struct PartnerCase {
    SlotCode slot;
    SlotCode partner;
};

class ValidFieldTest : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(ValidFieldTest, FindsTheFacingSlotOrNone) { EXPECT_EQ(ValidField(GetParam().slot), GetParam().partner); }

// A right side meets the left side of the next cell: 112, the right of (1,1), pairs with 124. A
// bottom meets the top of the cell below: 113 pairs with 211. Border slots such as 111, 142, 443
// and 414 get -1. So do codes that name no slot: zero, negative, side 0 or 5, column or row 5, or
// four digits.
INSTANTIATE_TEST_SUITE_P(Partners, ValidFieldTest,
                         ::testing::Values(PartnerCase{112, 124}, PartnerCase{124, 112}, PartnerCase{113, 211},
                                           PartnerCase{211, 113}, PartnerCase{344, 332}, PartnerCase{444, 432},
                                           PartnerCase{212, 224}, PartnerCase{333, 431}, PartnerCase{111, -1},
                                           PartnerCase{142, -1}, PartnerCase{443, -1}, PartnerCase{414, -1},
                                           PartnerCase{0, -1}, PartnerCase{-212, -1}, PartnerCase{115, -1},
                                           PartnerCase{110, -1}, PartnerCase{450, -1}, PartnerCase{445, -1},
                                           PartnerCase{1112, -1}, PartnerCase{512, -1}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign is spelled out: -212 becomes SlotMinus212.
                             const std::string slot = std::to_string(info.param.slot);
                             return "Slot" + (info.param.slot < 0 ? "Minus" + slot.substr(1) : slot);
                         });

// The sweep covers every three-digit code plus some invalid ones, so a stray partner anywhere
// would show.
TEST(ValidField, GivesPartnersToExactlyTheFortyEightInnerSlotsAndIsSymmetric) {
    // The top sides of row 1, the right sides of column 4, the bottom sides of row 4 and the left
    // sides of column 1: 16 slots with nothing facing them.
    const std::set<SlotCode> border = {111, 121, 131, 141, 142, 242, 342, 442, 413, 423, 433, 443, 114, 214, 314, 414};
    int withPartner = 0;
    for (SlotCode code = -10; code <= 1000; ++code) {
        const SlotCode partner = ValidField(code);
        if (!DecodeSlot(code) || border.count(code)) {
            EXPECT_EQ(partner, -1) << code;
            continue;
        }
        ++withPartner;
        // ASSERT ends the test here, so symmetry is only checked on a partner that is a real slot.
        ASSERT_TRUE(DecodeSlot(partner)) << code;
        EXPECT_EQ(ValidField(partner), code) << code;
    }
    // 64 slots less the 16 border slots.
    EXPECT_EQ(withPartner, 48);
}

TEST(Codes, DecodeOnlyTheSixtyFourSlotsAndNineSwivels) {
    // The digits read straight through, so 234 is row 2, column 3, side 4.
    EXPECT_EQ(DecodeSlot(234), (SlotPosition{2, 3, 4}));
    EXPECT_EQ(DecodeSwivel(23), (SwivelPosition{2, 3}));
    int slots = 0;
    int swivels = 0;
    // The range includes negative and four-digit codes; only 4*4*4 = 64 slot codes and 3*3 = 9
    // swivel codes decode.
    for (int code = -100; code <= 1000; ++code) {
        slots += DecodeSlot(code).has_value();
        swivels += DecodeSwivel(code).has_value();
    }
    EXPECT_EQ(slots, 64);
    EXPECT_EQ(swivels, 9);
    // Swivel columns run 1 to 3 only, so column 4 and column 0 fail.
    EXPECT_FALSE(DecodeSwivel(14));
    EXPECT_FALSE(DecodeSwivel(40));
}

TEST(AllSolved, CountsCellsWhoseFourSlotsAreEqual) {
    Board board = testing::SolvedBoard();
    EXPECT_EQ(AllSolved(board), 16);

    // Any value other than the cell's own symbol breaks it; here that is cell (1,1).
    board.Symbols[1][1][2] = 7;  // one cell broken
    EXPECT_EQ(AllSolved(board), 15);
    // Side 4 of cell (4,4) checks that the last row, column and side are all counted.
    board.Symbols[4][4][4] = 1;  // and another, through its last side
    EXPECT_EQ(AllSolved(board), 14);
}

// A cell is solved only when all four slots agree: three of a kind and every arrangement of two
// pairs are not.
class AllSolvedUnequalCellTest : public ::testing::TestWithParam<std::array<std::int32_t, 4>> {};

TEST_P(AllSolvedUnequalCellTest, DoesNotCountTheCell) {
    Board board = testing::SolvedBoard();
    // On the solved board cell (2,3) holds 7, so each parameter mixes that 7 with a 9.
    auto& cell = board.Symbols[2][3];
    for (int side = 1; side <= 4; ++side) {
        // Parameter index 0 to 3 goes to sides 1 to 4.
        cell[side] = GetParam()[side - 1];
    }
    EXPECT_EQ(AllSolved(board), 15);
}

// The odd 9 in each of the four places, then the three ways to split four sides into two pairs.
INSTANTIATE_TEST_SUITE_P(Cells, AllSolvedUnequalCellTest,
                         ::testing::Values(std::array{9, 7, 7, 7}, std::array{7, 9, 7, 7}, std::array{7, 7, 9, 7},
                                           std::array{7, 7, 7, 9}, std::array{7, 7, 9, 9}, std::array{7, 9, 9, 7},
                                           std::array{7, 9, 7, 9}),
                         [](const auto& info) {
                             // For example {7, 9, 9, 7} is named Sides7997.
                             std::string name = "Sides";
                             for (const auto symbol : info.param) name += std::to_string(symbol);
                             return name;
                         });

// Four zeros are four equal symbols, so every cell counts.
TEST(AllSolved, CountsTheUntouchedZeroBoardAsSolved) { EXPECT_EQ(AllSolved(Board{}), 16); }

TEST(Board, StartsAllZero) {
    const Board board;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            for (int s = 1; s <= 4; ++s) {
                EXPECT_EQ(board.Symbols[r][c][s], 0);
            }
        }
    }
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(board.Diagonals[r][c], 0);
        }
    }
}

}  // namespace
}  // namespace duzuverezur
