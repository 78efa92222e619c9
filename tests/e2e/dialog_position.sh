#!/usr/bin/env bash
# The main window, the information dialog and the message boxes open centred on the screen,
# frame included; the first window of a run as exactly as the later ones.
source "$(dirname "$0")/lib.sh"

# expect_centred WINDOW WHAT: the middle of the window's frame comes to lie within a pixel of the
# middle of the screen (a frame of odd size cannot sit closer). A window may first open with the
# frame the game expected and move by a pixel or two once the window manager has drawn the real
# one, within its first half second.
expect_centred() {
    local win=$1 what=$2 extents left right top bottom dx dy attempt
    for attempt in $(seq 40); do
        e2e_geometry "$win"
        # The frame around the window's own area: left, right, top, bottom.
        extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
        IFS=, read -r left right top bottom <<<"$extents"
        if [[ -n $bottom ]]; then
            # Twice the middle, to stay in whole numbers.
            dx=$((2 * (GEO_X - left) + left + GEO_W + right - SCREEN_W))
            dy=$((2 * (GEO_Y - top) + top + GEO_H + bottom - SCREEN_H))
            ((dx * dx <= 2 * 2 && dy * dy <= 2 * 2)) && return 0
        fi
        sleep 0.05
    done
    [[ -n $bottom ]] || e2e_fail "$what: the window manager reports no frame extents"
    e2e_fail "$what is not centred: its frame's middle is $((dx / 2)), $((dy / 2)) pixels off the screen's"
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
