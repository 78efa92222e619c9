/*
 * Moves the keyboard cursor over slots or swivels; both methods dereference DecodeSlot and
 * DecodeSwivel on the stored codes, so those codes must always stay decodable.
 */
#include "engine/board_cursor.h"

#include <algorithm>

namespace duzuverezur {

void BoardCursor::Move(Direction direction) {
    const int side = static_cast<int>(direction);
    if (onSwivel_) {
        auto [row, column] = *DecodeSwivel(swivel_);
        // Each comparison adds or subtracts one only on its own axis, and clamping to 1–3 holds
        // the cursor at the edge swivel.
        row = std::clamp(row + (direction == Direction::Down) - (direction == Direction::Up), 1, SwivelRows);
        column = std::clamp(column + (direction == Direction::Right) - (direction == Direction::Left), 1, SwivelRows);
        swivel_ = MakeSwivelCode(row, column);
        return;
    }
    const SlotPosition slot = *DecodeSlot(slot_);
    // Another side just turns within the cell; pressing toward the side already held crosses to
    // the partner, or stays where ValidField gives -1.
    if (slot.side != side) {
        slot_ = MakeSlotCode(slot.row, slot.column, side);
    } else if (const SlotCode partner = ValidField(slot_); partner != -1) {
        slot_ = partner;
    }
}

void BoardCursor::SwitchLayer() {
    onSwivel_ = !onSwivel_;
    if (onSwivel_) {
        swivel_ = SwivelBesideSlot(slot_);
        return;
    }
    // Back to the slot it came from while its cell is one of the four round the swivel's corner.
    const auto [row, column] = *DecodeSwivel(swivel_);
    const SlotPosition slot = *DecodeSlot(slot_);
    const bool aroundCorner =
        (slot.row == row || slot.row == row + 1) && (slot.column == column || slot.column == column + 1);
    if (!aroundCorner) {
        slot_ = MakeSlotCode(row, column, 2);
    }
}

SwivelCode SwivelBesideSlot(SlotCode code) {
    const auto [row, column, side] = *DecodeSlot(code);
    // Slot 213 gives swivel 21, slot 211 gives 11, and row 4 clamps to 3.
    const int swivelRow = std::clamp(row - (side == 1), 1, SwivelRows);
    const int swivelColumn = std::clamp(column - (side == 4), 1, SwivelRows);
    return MakeSwivelCode(swivelRow, swivelColumn);
}

}  // namespace duzuverezur
