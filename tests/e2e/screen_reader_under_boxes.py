"""The screen reader's side of screen_reader_under_boxes.sh: under every box the game shows, it
tries the board's actions, the menu's items and the counters' actions, finds nothing changed
and no further window opened, and then answers the box.

Arguments: the game's PID, its main window's X id, its working directory."""

import os
import subprocess
import sys

import pyatspi

from screen_reader_atspi import SLOT, children, counter, fail, find, game, press, slots, text, wait_for, window

MAIN_XID = int(sys.argv[2])
WORK = sys.argv[3]
MENU_ITEMS = ["Neu", "Highscore anzeigen", "Beenden", "Leicht (70 Züge)", "Mittel (60 Züge)", "Schwer (50 Züge)",
              "Soundeffekte", "Hilfe", "Programminfo"]
COUNTERS = ["Züge:", "Punkte:", "Leben:"]


def key(keys):
    """Keys to the main window, once the window manager has given it the keyboard back."""
    wait_for("the main window active for the keys %s" % keys, lambda: subprocess.run(
        ["xdotool", "getactivewindow"], capture_output=True, text=True, timeout=10).stdout.strip() == str(MAIN_XID))
    subprocess.run(["xdotool", "key", "--delay", "100"] + keys.split(), check=True, timeout=20)


def leaf_menu_item(name):
    return find(main, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name and n.childCount == 0)


def shown_windows():
    return sorted(w.name for w in children(game()) if w.getState().contains(pyatspi.STATE_SHOWING))


def labels_of(node):
    found = []
    if node.getRole() == pyatspi.ROLE_LABEL:
        found.append(node.name)
    for child in children(node):
        found += labels_of(child)
    return found


def wait_box(title, says):
    """The box of that title whose text begins with `says` (its caption where says is None)."""
    def probe():
        box = window(title)
        if box and box.getState().contains(pyatspi.STATE_SHOWING) and (
                says is None or any(label.startswith(says) for label in labels_of(box))):
            return box
        return None
    return wait_for("the box '%s' saying '%s'" % (title, says), probe)


def button(box, name):
    return wait_for("the button '%s' in '%s'" % (name, box.name),
                    lambda: find(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name))


def what_shows():
    """What a change would show in: the counters, every board picture's name, the menu's marks,
    the game's windows."""
    board_names = sorted(b.name for b in children(board))
    marks = [menu_items[name].getState().contains(pyatspi.STATE_CHECKED) for name in MENU_ITEMS]
    return {"counters": [text(c) for c in counters], "board": board_names, "marks": marks,
            "windows": shown_windows()}


def act(node, action):
    """Runs the action; one that does not return means a box opened under it and waits there."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%s '%s' has no action %s, only %s" % (node.getRoleName(), node.name, action, names))
    try:
        actions.doAction(names.index(action))
    except Exception as error:  # a call the game never answered: it ran a box inside the action
        fail("the action %s of '%s' did not return: %s" % (action, node.name, error))


def try_everything_under(box, what):
    before = what_shows()
    tried = 0
    for name in MENU_ITEMS:
        act(menu_items[name], "Press")
        tried += 1
    now, _ = slots(board)
    slot = now[("2", "1", "rechts")][1]
    swivel = find(board, lambda n: n.name.startswith("Drehgelenk zwischen Zeile 2 und 3, Spalte 2 und 3"))
    for node, action in [(slot, "Press"), (slot, "Drehen"), (swivel, "Press"), (swivel, "Schwenken")]:
        act(node, action)
        tried += 1
    for node in counters + [find(main, lambda n, c=c: n.getRole() == pyatspi.ROLE_LABEL and n.name == c)
                            for c in COUNTERS]:
        try:
            actions = node.queryAction()
        except NotImplementedError:
            continue
        for i in range(actions.nActions):
            act(node, actions.getName(i))
            tried += 1
    # Calls to the game are answered in the order they come, after what the actions before them
    # queued: what the game shows now is what they did.
    after = what_shows()
    for part in before:
        if after[part] != before[part]:
            fail("under %s, the %s changed from %s to %s" % (what, part, before[part], after[part]))
    if not box.getState().contains(pyatspi.STATE_SHOWING):
        fail("under %s, the box has gone" % what)
    print("under %s: %d actions, nothing changed" % (what, tried))


def under(title, says, what, answer, enter=None):
    box = wait_box(title, says)
    try_everything_under(box, what)
    if enter is not None:
        find(box, lambda n: n.getRole() == pyatspi.ROLE_TEXT).queryEditableText().setTextContents(enter)
    press(button(box, answer))
    wait_closed(title, "%s, by its button '%s'" % (what, answer))


def wait_closed(title, what):
    def closed():
        box = window(title)
        return not box or not box.getState().contains(pyatspi.STATE_SHOWING)
    wait_for(what + " closed", closed)


def play_round():
    """Seventy moves on slot 212, each followed on the counter; the last one opens a box."""
    slot = slots(board)[0][("2", "1", "rechts")][1]
    for left in range(69, -1, -1):
        press(slot)
        wait_for("%d moves on the counter" % left, lambda: text(counters[0]) == str(left))


main = wait_for("the main window on the accessibility bus", lambda: window("Duzuverezur V1.0"), 40)
counters = [counter(main, caption) for caption in COUNTERS]
menu_items = {name: leaf_menu_item(name) for name in MENU_ITEMS}
board = find(main, lambda n: any(c.getRole() == pyatspi.ROLE_PUSH_BUTTON and SLOT.match(c.name)
                                  for c in children(n)))

under("Programminfo", None, "the program information at start", "OK")
press(menu_items["Neu"])
wait_for("70 moves on the counter after Spiel > Neu", lambda: text(counters[0]) == "70")

key("F2")
under("Programminfo", None, "the program information during a game", "OK")
key("ctrl+q")
under("Bestätigung", "Programm beenden?", "the closing question", "Nein")
key("alt+o g m")
under("Warnung", "Wenn Sie während eines laufenden Spieles", "the difficulty question", "Nein")

play_round()
under("Information", "Leider haben Sie diese Spielrunde verloren.", "the round's message", "OK")
for round in range(2, 5):
    play_round()
    press(button(wait_box("Information", "Leider haben Sie diese Spielrunde"), "OK"))
    wait_closed("Information", "round %d's message" % round)
play_round()
under("Information", "Leider haben Sie dieses Spiel verloren.", "the game's message", "OK")
under("Highscoreeintrag", None, "the name entry", "OK", enter="Zoe")
under("Bestätigung", '"Zoe" übernehmen?', "the name's question", "Ja")

key("alt+s h")
under("Highscore", None, "the highscore table", "Schließen")
with open(os.path.join(WORK, "Highscore.hsf"), "wb") as damaged:
    damaged.write(b"too short")
key("alt+s h")
under("duzuverezur", "Versuch hinter dem Dateiende zu lesen", "the error box", "OK")
press(button(wait_box("Highscore", None), "Schließen"))
wait_closed("Highscore", "the highscore table after the error box")
