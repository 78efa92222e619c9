#!/usr/bin/env bash
# A desktop scaled through Xft.dpi, as X11 desktops set their scale, is honoured as it is,
# fractions included: 120 dpi shows the game at 1.25 and 144 dpi at 1.5, on a screen as small as
# 1366 × 768 too, where the windows still fit at 1.5; the information dialog's OK button is
# reached there at its scaled place.
source "$(dirname "$0")/lib.sh"

command -v xrdb >/dev/null || e2e_fail "'xrdb' is not installed; script/bootstrap installs it"

# expect_desktop_scale SCREEN DPI PERCENT: at Xft.dpi DPI the windows show at PERCENT per cent.
expect_desktop_scale() {
    local screen=$1 dpi=$2 percent=$3
    e2e_log "Xft.dpi $dpi on $screen: expecting $percent %"
    e2e_start_session "$screen"
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    e2e_start_and_wait_for_info
    e2e_snap "dpi-$dpi-on-$screen"
    e2e_geometry "$MAIN"
    e2e_expect_eq "the main window's size at $dpi dpi on $screen" "${GEO_W}x${GEO_H}" \
        "$((600 * percent / 100))x$((468 * percent / 100))"
    e2e_geometry "$INFO"
    e2e_expect_eq "the information dialog's width at $dpi dpi on $screen" "$GEO_W" $((400 * percent / 100))
    xdotool mousemove --window "$INFO" $((196 * percent / 100)) $((424 * percent / 100)) click 1
    e2e_wait_no_window '^Programminfo$'
    e2e_end_session
}

expect_desktop_scale 1920x1080 120 125
expect_desktop_scale 1920x1080 144 150
expect_desktop_scale 1366x768 144 150

e2e_log "passed"
