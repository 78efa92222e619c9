#!/usr/bin/env bash
# The main window, the information dialog and the message boxes open centred on the screen.
source "$(dirname "$0")/lib.sh"

# expect_centred WINDOW WHAT: the middle of the window's frame lies within half a title bar of
# the middle of the screen (whether the frame or only the window's own area is centred is the
# toolkit's business; a box placed for another size or guessed frame is off by far more).
expect_centred() {
    local win=$1 what=$2 extents left right top bottom
    e2e_geometry "$win"
    # The frame around the window's own area: left, right, top, bottom.
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"$extents"
    [[ -n $bottom ]] || e2e_fail "$what: the window manager reports no frame extents"
    local mid_x=$((GEO_X - left + (left + GEO_W + right) / 2))
    local mid_y=$((GEO_Y - top + (top + GEO_H + bottom) / 2))
    local dx=$((mid_x - SCREEN_W / 2)) dy=$((mid_y - SCREEN_H / 2))
    ((dx * dx <= 12 * 12 && dy * dy <= 12 * 12)) ||
        e2e_fail "$what is not centred: its frame's middle is $dx, $dy pixels off the screen's"
}

SCREEN_W=799 SCREEN_H=600
e2e_start_session ${SCREEN_W}x${SCREEN_H}
e2e_start_game
e2e_wait_window '^Fehler$'
expect_centred "$E2E_WIN" "the refusal of a small screen"
e2e_end_session

SCREEN_W=1024 SCREEN_H=768
e2e_start_session ${SCREEN_W}x${SCREEN_H}
e2e_start_and_wait_for_info
expect_centred "$MAIN" "the main window"
expect_centred "$INFO" "the information dialog"
e2e_close_info
wmctrl -i -c "$MAIN"
e2e_wait_window '^Bestätigung$'
expect_centred "$E2E_WIN" "the closing question"
e2e_end_session

e2e_log "passed"
