#pragma once

#include "engine/board.h"

namespace duzuverezur {

// The four arrow directions, numbered as the sides of a cell are.
enum class Direction { Up = 1, Right = 2, Down = 3, Left = 4 };

// Where the keyboard cursor lies on the board: on a slot, or on a swivel, and how the arrows
// and the switch between the two move it.
//
// On a slot, an arrow selects the slot on that side of the same cell; from the slot already on
// that side it crosses to the facing slot of the neighbouring cell, the one a left click would
// exchange with. At the board's edge it stays. On a swivel, the arrows step from swivel to
// swivel and stop at the edge. The switch goes to the swivel on a corner of the slot's side,
// and back to the slot it came from while that slot's cell lies round the swivel's corner,
// otherwise to the right slot of the cell above left of the corner.
class BoardCursor {
public:
    bool onSwivel() const { return onSwivel_; }
    SlotCode slot() const { return slot_; }
    SwivelCode swivel() const { return swivel_; }

    void Move(Direction direction);
    void SwitchLayer();

private:
    bool onSwivel_ = false;
    SlotCode slot_ = MakeSlotCode(1, 1, 2);  // the top left cell's right slot, which has a partner
    SwivelCode swivel_ = MakeSwivelCode(1, 1);
};

// The swivel on a corner of the slot's side: the lower or right one of its two corners, or the
// nearest inner corner at the board's edge.
SwivelCode SwivelBesideSlot(SlotCode slot);

}  // namespace duzuverezur
