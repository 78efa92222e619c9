"""The screen reader's side of screen_reader.sh: reads and plays the game over AT-SPI."""

import collections

import pyatspi

from screen_reader_atspi import SLOT, children, counter, fail, find, press, slots, text, wait_for, window

ARM = ", Arm von links oben nach rechts unten"


info = wait_for("the information dialog on the accessibility bus", lambda: window("Programminfo"), 40)
press(wait_for("the OK button of the information dialog",
               lambda: find(info, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")))
wait_for("the information dialog closed by its OK button's action", lambda: not window("Programminfo"))

main = window("Duzuverezur V1.0")
frame_children = children(main)
hidden = [(c.getRoleName(), c.name) for c in frame_children
          if not c.getState().contains(pyatspi.STATE_VISIBLE)]
if hidden:
    fail("the main window offers %d objects no one sees: %s" % (len(hidden), hidden[:5]))

moves = counter(main, "Züge:")
press(find(main, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Neu"))
wait_for("70 moves on the counter after Spiel > Neu", lambda: text(moves) == "70")

board = find(main, lambda n: any(c.getRole() == pyatspi.ROLE_PUSH_BUTTON and SLOT.match(c.name)
                                  for c in children(n)))
dealt, swivels = slots(board)
if len(dealt) != 64:
    fail("%d slots named, not 64" % len(dealt))
counts = collections.Counter(pictogram for pictogram, _ in dealt.values())
if len(counts) != 16 or set(counts.values()) != {4} or "leer" in counts:
    fail("not sixteen pictograms four times each: %s" % counts)
if len(swivels) != 9 or not all(name.startswith("Drehgelenk zwischen ") and name.endswith(ARM)
                                for name in swivels):
    fail("not nine swivels with falling arms: %s" % swivels)
print("64 slots with 16 pictograms four times each, and 9 swivels")

# The first pair of facing slots across a column line that show different pictograms.
left, right = next((a, b) for a in sorted(dealt) if a[2] == "rechts"
                   for b in [(a[0], str(int(a[1]) + 1), "links")]
                   if b in dealt and dealt[a][0] != dealt[b][0])


def exchanged():
    now, _ = slots(board)
    return now[left][0] == dealt[right][0] and now[right][0] == dealt[left][0]


press(dealt[left][1])
wait_for("the pictograms of %s and %s exchanged by the press action" % (left, right), exchanged)
wait_for("69 moves on the counter after the move", lambda: text(moves) == "69")
print("the press action on %s exchanged it with %s; 69 moves left" % (left, right))
