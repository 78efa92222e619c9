#!/usr/bin/env bash
# Under KWin on X11, with Breeze's frames: a minimised modal dialog comes back when the main
# window is clicked; after a click on the main window while a box is open, the keys answer the
# box, and once it has closed they reach the main window at once (F2, F1), three times running.
# KWin keeps the main window active after such a click: the keys reach the box through the
# toolkit, not through the X server's focus.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktops_lib.sh"

# click_main_beside WINDOW: a click on the main window, at its left or right edge beside the box.
click_main_beside() {
    e2e_geometry "$MAIN"
    local mx=$GEO_X my=$GEO_Y mw=$GEO_W mh=$GEO_H
    e2e_geometry "$1"
    local x=$((mx + 20))
    ((x >= GEO_X - 10)) && x=$((mx + mw - 20))
    xdotool mousemove $((x)) $((my + mh - 40)) click 1
    # Until the window manager has activated the main window (or the box again, as others do).
    for _ in $(seq 60); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$MAIN" ]] && break
        sleep 0.05
    done
    player_pause
}

# The player's hand goes from the mouse to the keys, or the eyes from the box to the board. Not a
# wait for an event: the keys must work at a player's pace too, after the toolkit has given up
# waiting for a focus event once it has lost one (400 ms).
player_pause() { sleep 0.6; }

E2E_WINDOW_MANAGER=none
e2e_start_session 1024x768
start_kwin_x11
e2e_start_and_wait_for_info

for round in 1 2 3; do
    e2e_log "round $round: a click on the main window, Escape on the information dialog, then F2"
    e2e_wait_active "$INFO"
    click_main_beside "$INFO"
    xdotool key Escape
    e2e_wait_no_window '^Programminfo$'
    player_pause
    xdotool key F2
    e2e_wait_window '^Programminfo$' 10
    INFO=$E2E_WIN
done

e2e_log "a minimised modal dialog comes back when the main window is clicked"
xdotool windowminimize "$INFO"
for _ in $(seq 60); do
    xwininfo -id "$INFO" | grep -q 'IsViewable' || break
    sleep 0.05
done
xdotool mousemove --window "$MAIN" 40 300 click 1
for _ in $(seq 100); do
    xwininfo -id "$INFO" | grep -q 'IsViewable' && break
    sleep 0.05
done
xwininfo -id "$INFO" | grep -q 'IsViewable' || e2e_fail "the minimised information dialog did not come back on a click on the main window"
xdotool key Escape
e2e_wait_no_window '^Programminfo$'

e2e_log "the closing question: a click on the main window, No by its access key, then F1"
xdotool key ctrl+q
e2e_wait_window '^Bestätigung$'
ASK=$E2E_WIN
e2e_wait_active "$ASK"
click_main_beside "$ASK"
xdotool key alt+n
e2e_wait_no_window '^Bestätigung$'
player_pause
xdotool key F1
e2e_wait_window '^Duzuverezur – Hilfe$' 10

e2e_end_session
e2e_log "passed"
