#!/usr/bin/env bash
# Under KDE's KWin on Wayland, F1 opens the help window beside the main window where the output
# has room for it, tops level where the output's height allows, narrowed to the room beside the
# main window where it lacks its width: not one pixel of the main window's content changes, and
# the help's whole frame is on the output. KWin by itself would open it over the main window.
# Where each window is comes from screenshots of KWin's output, the sizes KWin gave them from the
# game's protocol log.
source "$(dirname "$0")/lib.sh"

# try_output WIDTH HEIGHT LEVEL: one sitting on an output of that size; LEVEL says whether the
# help's top must be level with the main window's.
try_output() {
    OUTPUT_W=$1 OUTPUT_H=$2
    e2e_log "an output of ${OUTPUT_W}x$OUTPUT_H"
    e2e_start_session $((OUTPUT_W + 100))x$((OUTPUT_H + 100))
    start_kwin_wayland
    open_main_window
    local main_w main_h
    read -r main_w main_h <<<"$(configured "Duzuverezur V1.0")"
    ((main_w > 0 && main_h > 0 && main_w <= MW && main_h < MH)) ||
        e2e_fail "KWin gave the main window ${main_w}x$main_h, shown as ${MW}x$MH"
    local title=$((MH - main_h))

    xdotool key F1
    wait_titled 'Duzuverezur – Hilfe' 1 "F1 opened no help window"
    local help_w=0 help_h=0 box= last=
    # Until KWin has sized it and the output stays the same between two shots.
    for _ in $(seq 40); do
        read -r help_w help_h <<<"$(configured 'Duzuverezur – Hilfe')"
        if ((help_w > 0)); then
            shot help
            box=$(convert "$E2E_TMP/main.png" "$E2E_TMP/help.png" -compose difference -composite -threshold 0 -format '%@' info:)
            [[ $box == "$last" ]] && break
            last=$box
        fi
        sleep 0.25
    done
    ((help_w > 0)) || e2e_fail "KWin never gave the help window a size"
    e2e_snap "help-${OUTPUT_W}x$OUTPUT_H"

    # The main window's content, below its title bar (whose colours may change as it loses the
    # keyboard), is as it was.
    local hidden
    hidden=$(convert "$E2E_TMP/main.png" "$E2E_TMP/help.png" -crop "${MW}x$((MH - title))+$MX+$((MY + title))" +repage \
        -compose difference -composite -threshold 0 -format '%[fx:round(mean * w * h)]' info:)
    ((hidden == 0)) || e2e_fail "the help window hides $hidden pixels of the main window (${MW}x${MH}+$MX+$MY)"

    # What has changed outside the main window is the help window, frame and all.
    box=$(convert "$E2E_TMP/main.png" "$E2E_TMP/help.png" -compose difference -composite -threshold 0 \
        -fill black -draw "rectangle $MX,$MY $((MX + MW - 1)),$((MY + MH - 1))" -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "no help window to be seen in help.png ($box)"
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=$((BASH_REMATCH[3] - 1)) y=$((BASH_REMATCH[4] - 1))
    e2e_log "main window ${MW}x${MH}+$MX+$MY, help window ${w}x$h+$x+$y, given ${help_w}x$help_h by KWin"
    ((w == help_w && h == help_h + title)) ||
        e2e_fail "the help window shows ${w}x$h of its ${help_w}x$((help_h + title)): it is not whole on the output"
    ((x >= MX + MW || x + w <= MX)) || e2e_fail "the help window (at $x) is not beside the main window (${MW} wide at $MX)"
    if [[ $3 == level ]]; then
        ((y == MY)) || e2e_fail "the help window's top ($y) is not level with the main window's ($MY)"
    fi
    expect_running "the help beside the main window"
    e2e_end_session
}

OUTPUT_W=1600 OUTPUT_H=960
source "$(dirname "$0")/weston_lib.sh"
source "$(dirname "$0")/desktops_lib.sh"

# Room for the whole help on the right; then room for less than its width, and too little height
# for its top to be level with the main window's.
try_output 1600 960 level
try_output 1366 768 any
e2e_log "passed"
