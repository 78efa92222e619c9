#!/usr/bin/env bash
# The keys of full screen under openbox, on a desktop of no particular kind: F11 makes the main
# window full screen and F11 again gives it back at 600 x 450 where it stood; Escape leaves full
# screen, however it was entered, also once a game has been started from the menu's keys.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene.sh"

SCREEN_W=1024 SCREEN_H=768

# wait_state W H FULL WHAT: waits until the main window's own area is W x H and the window
# manager's state of it is full screen (FULL=yes) or not (FULL=no). The window manager sets
# the size and the state one after the other: a key pressed in between would reach a game that
# does not know yet what it is.
wait_state() {
    local full
    for _ in $(seq 60); do
        e2e_geometry "$MAIN"
        xprop -id "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN && full=yes || full=no
        [[ ${GEO_W}x${GEO_H}/$full == "${1}x${2}/$3" ]] && return 0
        sleep 0.05
    done
    e2e_fail "$4: the main window is ${GEO_W}x${GEO_H}, full screen: $full; expected ${1}x${2}, full screen: $3"
}
expect_full_screen() {  # WHAT
    wait_state $SCREEN_W $SCREEN_H yes "$1"
    e2e_expect_eq "$1: origin of the main window" "${GEO_X},${GEO_Y}" "0,0"
}
expect_restored() {  # WHAT
    wait_state 600 $((450 + MENU)) no "$1"
    e2e_expect_eq "$1: place of the main window" "${GEO_X},${GEO_Y}" "$PLACE"
}

e2e_start_session ${SCREEN_W}x${SCREEN_H}
e2e_start_and_wait_for_info
e2e_close_info
e2e_geometry "$MAIN"
MENU=$((GEO_H - 450))
PLACE="${GEO_X},${GEO_Y}"
xdotool mousemove 0 $((SCREEN_H - 1))

e2e_log "Escape leaves the full screen the desktop asked for"
wmctrl -i -r "$MAIN" -b add,fullscreen
expect_full_screen "full screen at the desktop's request"
xdotool key Escape
expect_restored "Escape in full screen"

e2e_log "F11 goes full screen and comes back"
xdotool key F11
expect_full_screen "F11"
import -window "$MAIN" "ppm:$E2E_TMP/window.ppm"
scene_crop "$E2E_TMP/window.ppm" 0 "$MENU" "$GEO_W" $((GEO_H - MENU)) "$E2E_TMP/client.ppm"
scene_expect "$E2E_TMP/client.ppm" "full screen by F11"
e2e_snap full-screen-by-f11
xdotool key F11
expect_restored "F11 in full screen"

e2e_log "with a game started from the keyboard, Escape still leaves full screen"
xdotool key alt+s n
xdotool key F11
expect_full_screen "F11 during a game"
xdotool key Escape
expect_restored "Escape in full screen during a game"

e2e_end_session
e2e_log "passed"
