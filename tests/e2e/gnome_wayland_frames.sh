#!/usr/bin/env bash
# On GNOME's Wayland session (mutter and gnome-shell, each nested in Xvfb), started as that
# session starts it, the game's windows wear the desktop's own frames: they are X11 clients of
# XWayland that the compositor frames (_NET_FRAME_EXTENTS), the information dialog and the
# highscore table and the closing question offer neither minimising nor maximising, and each
# opens centred over the main window, as on GNOME's X11 session; after a click on the blocked
# main window Return still answers the dialog, and F2 works at once once it has closed;
# maximised, made full screen by F11 and back by Escape, and un-maximised, the main window has
# its own size again. A platform that the player names is kept.
source "$(dirname "$0")/lib.sh"

OUTPUT_W=1280 OUTPUT_H=800
source "$(dirname "$0")/desktops_lib.sh"
source "$(dirname "$0")/gnome_wayland_lib.sh"

# frame_middle WINDOW: FRAME_TOP (the frame's top extent) and MID_X2, MID_Y2, twice the middle
# of the window's frame, in whole numbers; empty where the compositor announces no frame.
frame_middle() {
    local left right top bottom
    e2e_geometry "$1"
    IFS=, read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')"
    FRAME_TOP=$top MID_X2= MID_Y2=
    [[ -n $bottom ]] || return 0
    MID_X2=$((2 * (GEO_X - left) + left + GEO_W + right))
    MID_Y2=$((2 * (GEO_Y - top) + top + GEO_H + bottom))
}

# expect_dialog_frame WINDOW WHAT: framed by the compositor, without minimise and maximise, and
# its frame's middle within a pixel of the main window's (a frame of odd size cannot sit closer);
# the dialog may still move by a pixel once the frame is drawn.
expect_dialog_frame() {
    local win=$1 what=$2 actions dx dy
    for _ in $(seq 40); do
        frame_middle "$win"
        if [[ -n $MID_X2 ]]; then
            dx=$((MID_X2 - MAIN_X2)) dy=$((MID_Y2 - MAIN_Y2))
            ((dx * dx <= 4 && dy * dy <= 4)) && break
        fi
        sleep 0.05
    done
    [[ -n $MID_X2 ]] || e2e_fail "$what: the compositor announces no frame for it"
    ((FRAME_TOP > 0)) || e2e_fail "$what: the compositor draws no title bar ($FRAME_TOP pixels)"
    ((dx * dx <= 4 && dy * dy <= 4)) ||
        e2e_fail "$what is not centred over the main window: its middle is $((dx / 2)), $((dy / 2)) pixels off"
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        [[ $actions != *"_NET_WM_ACTION_$action"* ]] || e2e_fail "$what: the compositor offers $action: $actions"
    done
}

# compositor_window NAME: the compositor's window on the Xvfb display, whose content is its output.
compositor_window() {
    DISPLAY=$OUTER_DISPLAY xwininfo -root -tree | awk -v name="\"$1\":" '$2 == name && !found {found = $1} END {print found}'
}

for compositor in mutter gnome-shell; do
    e2e_log "$compositor"
    e2e_start_session $((OUTPUT_W + 100))x$((OUTPUT_H + 100))
    start_gnome_wayland "$compositor"
    start_game_on_gnome_wayland
    # As a Wayland client the game would have no window on XWayland's display.
    e2e_wait_window '^Duzuverezur V1\.0$'
    MAIN=$E2E_WIN
    e2e_wait_window '^Programminfo$'
    INFO=$E2E_WIN
    frame_middle "$MAIN"
    [[ -n $MID_X2 && $FRAME_TOP -gt 0 ]] || e2e_fail "$compositor draws no frame round the main window"
    MAIN_X2=$MID_X2 MAIN_Y2=$MID_Y2
    ((GEO_X >= 0 && GEO_Y >= FRAME_TOP && GEO_X + GEO_W <= OUTPUT_W && GEO_Y + GEO_H <= OUTPUT_H)) ||
        e2e_fail "the main window lies off the output: ${GEO_W}x$GEO_H+$GEO_X+$GEO_Y"
    expect_dialog_frame "$INFO" "the information dialog under $compositor"

    e2e_log "a click on the blocked main window beside the dialog, then Return and F2 at once"
    e2e_wait_active "$INFO"
    e2e_geometry "$MAIN"
    DISPLAY=$OUTER_DISPLAY xdotool mousemove --window "$(compositor_window "$compositor")" \
        $((GEO_X + 20)) $((GEO_Y + 100)) click 1
    e2e_wait_active "$INFO"
    press Return
    e2e_wait_no_window '^Programminfo$' 5
    e2e_wait_active "$MAIN"
    press F2
    e2e_wait_window '^Programminfo$' 5
    e2e_wait_active "$E2E_WIN"
    press Return
    e2e_wait_no_window '^Programminfo$' 5
    e2e_wait_active "$MAIN"
    press alt+s h
    e2e_wait_window '^Highscore$'
    expect_dialog_frame "$E2E_WIN" "the highscore table under $compositor"
    e2e_wait_active "$E2E_WIN"
    press Escape
    e2e_wait_no_window '^Highscore$'
    e2e_wait_active "$MAIN"
    desktop_expect_size_after_full_screen "$OUTPUT_W" "$OUTPUT_H" press
    press ctrl+q
    e2e_wait_window '^Bestätigung$'
    expect_dialog_frame "$E2E_WIN" "the closing question under $compositor"
    e2e_wait_active "$E2E_WIN"
    press Return
    e2e_wait_game_exit 5
    e2e_expect_eq "exit code after quitting" "$E2E_EXIT_CODE" 0

    e2e_log "a platform the player names wins: with QT_QPA_PLATFORM=wayland the game is a Wayland client"
    E2E_GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client)
    start_game_on_gnome_wayland
    for _ in $(seq 600); do
        grep -q 'set_title("Programminfo")' "$E2E_TMP/game.log" && break
        e2e_game_running || e2e_fail "the game on Wayland ended"
        sleep 0.05
    done
    grep -q 'set_title("Programminfo")' "$E2E_TMP/game.log" || e2e_fail "no information dialog on Wayland"
    [[ -z $(e2e_find_window .) ]] || e2e_fail "with QT_QPA_PLATFORM=wayland the game opened windows on XWayland"
    E2E_GAME_ENV=()
    e2e_end_session
done

e2e_log "passed"
