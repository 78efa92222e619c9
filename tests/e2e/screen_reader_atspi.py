"""What the screen-reader tests share: finding the game's objects over AT-SPI and acting on them.

The game's PID is the scripts' first argument. Every wait polls against a deadline; a failed
check ends with a message and exit code 1."""

import re
import sys
import time

import pyatspi

GAME_PID = int(sys.argv[1])
SLOT = re.compile(r"^Zeile ([1-4]), Spalte ([1-4]), (oben|rechts|unten|links): (\S+)$")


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
