"""The screen reader's side of screen_reader.sh: reads and plays the game over AT-SPI.

Every wait polls against a deadline; a failed check ends with a message and exit code 1."""

import collections
import re
import sys
import time

import pyatspi

GAME_PID = int(sys.argv[1])
SLOT = re.compile(r"^Zeile ([1-4]), Spalte ([1-4]), (oben|rechts|unten|links): (\S+)$")
ARM = ", Arm von links oben nach rechts unten"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    """The first true value of probe() within the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(what + " within %d s" % seconds)
        time.sleep(0.05)


def children(node):
    node.clear_cache()
    return [child for child in node if child is not None]


def find(node, test):
    if test(node):
        return node
    for child in children(node):
        found = find(child, test)
        if found:
            return found
    return None


def press(node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%s '%s' has no action %s, only %s" % (node.getRoleName(), node.name, action, names))
    actions.doAction(names.index(action))


def game():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == GAME_PID:
            return application
    return None


def window(title):
    application = game()
    return application and next((w for w in children(application) if w.name == title), None)


def slots(board):
    """{(row, column, side): pictogram} of every slot button, and the swivels' names."""
    found, swivels = {}, []
    for button in children(board):
        if button.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            continue
        match = SLOT.match(button.name)
        if match:
            found[match.group(1, 2, 3)] = (match.group(4), button)
        else:
            swivels.append(button.name)
    return found, swivels


def counter(main, caption):
    """The counter that the caption labels."""
    def labelled(node):
        return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY and
                   r.getTarget(0).name == caption for r in node.getRelationSet())
    found = find(main, labelled)
    if not found:
        fail("no counter labelled '%s'" % caption)
    return found


def text(node):
    return node.queryText().getText(0, -1)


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
