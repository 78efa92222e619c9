#!/usr/bin/env bash
# A desktop scaled through Xft.dpi, as X11 desktops set their scale, is honoured as it is,
# fractions included: 120 dpi shows the game at 1.25 and 144 dpi at 1.5, on a screen as small as
# 1366 × 768 too, where the windows still fit at 1.5; the information dialog's OK button is
# reached there at its scaled place.
source "$(dirname "$0")/lib.sh"

# expect_desktop_scale SCREEN DPI PERCENT: at Xft.dpi DPI the windows show at PERCENT per cent.
expect_desktop_scale() {
    e2e_log "Xft.dpi $2 on $1: expecting $3 %"
    e2e_start_session "$1"
    e2e_expect_desktop_scale "$2" "$3" "on $1"
    e2e_end_session
}

expect_desktop_scale 1920x1080 120 125
expect_desktop_scale 1920x1080 144 150
expect_desktop_scale 1366x768 144 150

e2e_log "passed"
