#!/usr/bin/env bash
# F1 opens the help window beside the main window where the screen has room for it, narrowed to
# that room where it lacks the help's width, else centred on the main window, and always on the
# screen, also at a fractional scale; a second F1 raises it where the player has put it, and
# Escape closes it.
source "$(dirname "$0")/lib.sh"

open_help() {
    e2e_wait_active "$MAIN"
    xdotool key F1
    e2e_wait_window '^Duzuverezur – Hilfe$'
    HELP=$E2E_WIN
}

e2e_log "a screen without room beside the main window: the help opens centred on it"
e2e_start_session 1024x768
e2e_start_and_wait_for_info
e2e_close_info
open_help
e2e_settled_frame "$MAIN"
main_mid_x=$((FRAME_L + FRAME_R)) main_mid_y=$((FRAME_T + FRAME_B))
e2e_settled_frame "$HELP"
dx=$((FRAME_L + FRAME_R - main_mid_x)) dy=$((FRAME_T + FRAME_B - main_mid_y))
((dx * dx <= 4 && dy * dy <= 4)) || e2e_fail "the help window is $((dx / 2)), $((dy / 2)) pixels off the middle of the main window"
e2e_snap centred
e2e_end_session

e2e_log "a wide screen: the help opens beside the main window; a second F1 raises it where it is"
e2e_start_session 1920x1080
e2e_start_and_wait_for_info
e2e_close_info
open_help
e2e_settled_frame "$MAIN"
main_right=$FRAME_R main_top=$FRAME_T
e2e_settled_frame "$HELP"
e2e_expect_eq "the help window's frame left and top" "$FRAME_L,$FRAME_T" "$((main_right + 1 + 8)),$main_top"
e2e_snap beside

before="$FRAME_L,$FRAME_T"
xdotool windowmove "$HELP" 30 40
for _ in $(seq 100); do
    e2e_frame "$HELP"
    [[ "$FRAME_L,$FRAME_T" != "$before" ]] && break
    sleep 0.1
done
e2e_settled_frame "$HELP"
moved="$FRAME_L,$FRAME_T"
[[ $moved != "$before" ]] || e2e_fail "the help window could not be moved"
wmctrl -i -a "$MAIN"
open_help
e2e_wait_active "$HELP"
e2e_settled_frame "$HELP"
e2e_expect_eq "the help window's place after the second F1" "$FRAME_L,$FRAME_T" "$moved"
e2e_expect_eq "help windows open" "$(e2e_find_window '^Duzuverezur – Hilfe$' | wc -w)" 1

e2e_log "Escape closes the help window, and the game goes on"
xdotool key Escape
e2e_wait_no_window '^Duzuverezur – Hilfe$'
e2e_game_running || e2e_fail "the game ended with the help window"
e2e_end_session

# help_at_scale SCREEN: opens the help at QT_SCALE_FACTOR=1.25 and reads both frames: MAIN_L and
# MAIN_R of the main window's, FRAME_* of the help window's, which must lie wholly on the screen.
help_at_scale() {
    local width=${1%x*} height=${1#*x}
    e2e_start_session "$1"
    QT_SCALE_FACTOR=1.25 e2e_start_and_wait_for_info
    xdotool mousemove --window "$INFO" 245 530 click 1 mousemove 0 0
    e2e_wait_no_window '^Programminfo$'
    open_help
    e2e_settled_frame "$MAIN"
    MAIN_L=$FRAME_L MAIN_R=$FRAME_R
    e2e_settled_frame "$HELP"
    ((FRAME_L >= 0 && FRAME_T >= 0 && FRAME_R < width && FRAME_B < height)) ||
        e2e_fail "the help window's frame ($FRAME_L,$FRAME_T to $FRAME_R,$FRAME_B) runs off the $1 screen"
}

e2e_log "at 1.25 on 1920x1080 the help opens beside the main window, narrowed to the room there"
help_at_scale 1920x1080
e2e_snap beside-at-1.25
((FRAME_L > MAIN_R)) || e2e_fail "the help window's frame starts at $FRAME_L, over the main window's (up to $MAIN_R)"
e2e_end_session

e2e_log "at 1.25 on 1366x768 there is no room beside it: the help opens cut to the screen's height"
help_at_scale 1366x768
e2e_snap cut-at-1.25
e2e_end_session

e2e_log "passed"
