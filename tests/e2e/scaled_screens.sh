#!/usr/bin/env bash
# With a scale factor set for a larger screen, the game comes down to the largest quarter step at
# which its windows fit, so that the information dialog's OK button can be reached; where the
# windows fit, the scale stays as set. The menu bar's text keeps the size it has at the scale set.
source "$(dirname "$0")/lib.sh"

# expect_on_screen WINDOW WHAT: the window's own area lies wholly on the screen.
expect_on_screen() {
    e2e_geometry "$1"
    ((GEO_X >= 0 && GEO_Y >= 0 && GEO_X + GEO_W <= SCREEN_W && GEO_Y + GEO_H <= SCREEN_H)) ||
        e2e_fail "$2 (${GEO_W}x${GEO_H}+${GEO_X}+${GEO_Y}) does not fit on the ${SCREEN_W}x${SCREEN_H} screen"
}

# expect_scale SCREEN PERCENT: at QT_SCALE_FACTOR=2 the windows show at PERCENT per cent and the
# information dialog closes with a click on its OK button.
expect_scale() {
    local screen=$1 percent=$2
    SCREEN_W=${screen%x*} SCREEN_H=${screen#*x}
    e2e_log "QT_SCALE_FACTOR=2 on $screen: expecting $percent %"
    e2e_start_session "$screen"
    QT_SCALE_FACTOR=2 e2e_start_and_wait_for_info
    e2e_snap "scale-2-on-$screen"
    expect_on_screen "$MAIN" "the main window"
    e2e_expect_eq "the main window's width at $screen" "$GEO_W" $((600 * percent / 100))
    # Above the 600 × 450 scene, the menu bar: 18 pixels at scale 1, 36 at 2. Shown smaller, its
    # margins shrink with the window but its text does not.
    local menu_bar=$((GEO_H - 450 * percent / 100))
    ((menu_bar * 10 >= 36 * 9)) ||
        e2e_fail "the menu bar is $menu_bar pixels tall at $percent %: its text is smaller than at the scale set"
    expect_on_screen "$INFO" "the information dialog"
    e2e_expect_eq "the information dialog's width at $screen" "$GEO_W" $((400 * percent / 100))
    xdotool mousemove --window "$INFO" $((196 * percent / 100)) $((424 * percent / 100)) click 1
    e2e_wait_no_window '^Programminfo$'
    e2e_end_session
}

expect_scale 1024x768 125
expect_scale 1600x1200 200

e2e_log "passed"
