#!/usr/bin/env bash
# On a 3840 x 2160 screen, at 1x, 1.5x, 2x and full screen: a new game, a left click at the
# scaled middle of an inner slot exchanges it with the facing slot and costs one move (back at
# 1x the counter reads as it did after the same click at 1x: 70 became 69), and a right click at
# the scaled middle of a swivel turns that swivel and changes nothing else.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene.sh"

SCREEN_W=3840 SCREEN_H=2160
PARK="0 $((SCREEN_H - 1))"  # the pointer waits there, over nothing of the game

size_is() { e2e_geometry "$MAIN"; [[ ${GEO_W}x${GEO_H} == "${1}x${2}" ]]; }
wait_size() {  # W H WHAT
    for _ in $(seq 100); do
        size_is "$1" "$2" && return 0
        sleep 0.05
    done
    e2e_fail "$3: the main window is ${GEO_W}x${GEO_H}, not ${1}x${2}"
}

# capture NAME: the client area now, as $E2E_TMP/NAME.ppm; K, OX, OY for its size.
capture() {
    e2e_geometry "$MAIN"
    import -window "$MAIN" "ppm:$E2E_TMP/window.ppm"
    scene_crop "$E2E_TMP/window.ppm" 0 "$MENU" "$GEO_W" $((GEO_H - MENU)) "$E2E_TMP/$1.ppm"
    scene_scale "$GEO_W" $((GEO_H - MENU))
}
# part NAME: the rectangle RX RY RW RH of a capture, as $E2E_TMP/NAME-part.ppm.
part() { scene_crop "$E2E_TMP/$1.ppm" "$RX" "$RY" "$RW" "$RH" "$E2E_TMP/$2.ppm"; }

# wait_changed WHAT DX DY DW DH: captures ("after") until the design rectangle no longer looks
# as it did in "before".
wait_changed() {
    local what=$1
    shift
    scene_rect "$@"
    part before was
    for _ in $(seq 40); do
        capture after
        part after now
        [[ $(e2e_differing_pixels "$E2E_TMP/was.ppm" "$E2E_TMP/now.ppm") != 0 ]] && return 0
        sleep 0.1
    done
    e2e_fail "$what did not change"
}

# expect_only_changed WHAT RECT...: "before" and "after" differ nowhere but in the design
# rectangles given ("x y w h" each, a pixel round each as it covers the client area).
expect_only_changed() {
    local what=$1 masks=() rect
    shift
    for rect in "$@"; do
        scene_rect $rect
        masks+=(-draw "rectangle $((RX - 1)),$((RY - 1)) $((RX + RW)),$((RY + RH))")
    done
    local shot
    for shot in before after; do
        convert "$E2E_TMP/$shot.ppm" -fill magenta "${masks[@]}" "$E2E_TMP/$shot-masked.ppm"
    done
    local differ
    differ=$(e2e_differing_pixels "$E2E_TMP/before-masked.ppm" "$E2E_TMP/after-masked.ppm")
    e2e_expect_eq "$what: pixels that changed elsewhere" "$differ" 0
}

MOVES_PANEL="512 16 73 25"

# new_game: Spiel > Neu from the keyboard, answered Ja where a game runs; waits until the moves
# counter shows the new game.
new_game() {
    capture before
    xdotool key alt+s n
    if [[ $1 == running ]]; then
        e2e_wait_window '^Bestätigung$'
        e2e_wait_active "$E2E_WIN"
        xdotool key Return
        e2e_wait_no_window '^Bestätigung$'
        e2e_wait_active "$MAIN"
    fi
    wait_changed "the moves counter after a new game" $MOVES_PANEL
    # The board's pictures may be drawn a moment after the counter: until two captures agree.
    local try
    for try in $(seq 20); do
        mv "$E2E_TMP/after.ppm" "$E2E_TMP/settling.ppm"
        capture after
        [[ $(e2e_differing_pixels "$E2E_TMP/settling.ppm" "$E2E_TMP/after.ppm") == 0 ]] && return 0
        sleep 0.1
    done
    e2e_fail "the window kept changing after a new game"
}

# moves_at_1x NAME: the moves counter at 1x, as $E2E_TMP/NAME.ppm.
moves_at_1x() {
    capture now-1x
    scene_rect $MOVES_PANEL
    part now-1x "$1"
}

# play WHAT: a left click on an inner slot and a right click on a swivel, at the present scale.
play() {
    local what=$1 a b
    capture before
    scene_pick_pair "$E2E_TMP/before.ppm" 0 0
    a=$PAIR_A b=$PAIR_B
    scene_slot "$a"
    local w=$RW h=$RH
    part before a-was
    scene_slot "$b"
    RW=$w RH=$h part before b-was
    scene_slot "$a"
    local a_rect=$DRECT
    e2e_log "$what: left click on i$a at $CX,$CY (k = $K), which faces i$b"
    xdotool mousemove --window "$MAIN" "$CX" $((CY + MENU)) click 1 mousemove $PARK
    wait_changed "$what: the moves counter after a left click on i$a" $MOVES_PANEL
    # The pictures may be drawn a moment after the counter.
    wait_changed "$what: the picture of i$a after a left click on it" $a_rect
    scene_slot "$b"
    local b_rect=$DRECT
    wait_changed "$what: the picture of i$b after a left click on i$a" $b_rect
    expect_only_changed "$what: after the left click on i$a" "$MOVES_PANEL" "$a_rect" "$b_rect"
    # Each has changed, and looks more like what the other showed than like itself before (the
    # pictures are see-through: the board behind them differs).
    local x y
    scene_item $a_rect; RW=$w RH=$h part after a-now
    scene_item $b_rect; RW=$w RH=$h part after b-now
    local same other
    for x in "a b" "b a"; do
        read -r x y <<<"$x"
        same=$(scene_rmse "$E2E_TMP/$x-now.ppm" "$E2E_TMP/$y-was.ppm")
        other=$(scene_rmse "$E2E_TMP/$x-now.ppm" "$E2E_TMP/$x-was.ppm")
        awk -v s="$same" -v o="$other" 'BEGIN { exit !(o > 0.05 && s < o) }' ||
            e2e_fail "$what: the slots i$a and i$b were not exchanged (difference to the other's picture $same, to its own $other)"
    done

    e2e_log "$what: right click on d11"
    mv "$E2E_TMP/after.ppm" "$E2E_TMP/before.ppm"
    scene_swivel 11
    local swivel_rect=$DRECT
    xdotool mousemove --window "$MAIN" "$CX" $((CY + MENU)) click 3 mousemove $PARK
    wait_changed "$what: the swivel d11 after a right click" $swivel_rect
    expect_only_changed "$what: after the right click on d11" "$swivel_rect"
    e2e_snap "$(tr ' ' - <<<"$what")"
}

e2e_start_session ${SCREEN_W}x${SCREEN_H}
e2e_start_and_wait_for_info
e2e_close_info
e2e_geometry "$MAIN"
MENU=$((GEO_H - 450))
((MENU > 10 && MENU < 40)) || e2e_fail "the main window is $GEO_H high: no room for a menu bar above 450 pixels"
xdotool mousemove $PARK

e2e_log "1x"
new_game first
moves_at_1x moves-70
play "at 1x"
moves_at_1x moves-69
[[ $(e2e_differing_pixels "$E2E_TMP/moves-70.ppm" "$E2E_TMP/moves-69.ppm") != 0 ]] ||
    e2e_fail "the moves counter shows the same after a move"

for scale in 1.5 2 full; do
    if [[ $scale == full ]]; then
        wmctrl -i -r "$MAIN" -b add,fullscreen
        wait_size $SCREEN_W $SCREEN_H "full screen"
    else
        w=$(awk -v s=$scale 'BEGIN { print 600 * s }') h=$(awk -v s=$scale 'BEGIN { print 450 * s }')
        xdotool windowsize "$MAIN" "$w" $((h + MENU))
        wait_size "$w" $((h + MENU)) "asked for ${scale}x"
    fi
    e2e_log "at $scale"
    new_game running
    play "at $scale"
    if [[ $scale == full ]]; then
        wmctrl -i -r "$MAIN" -b remove,fullscreen
    else
        xdotool windowsize "$MAIN" 600 $((450 + MENU))
    fi
    wait_size 600 $((450 + MENU)) "back from $scale"
    # Drawn anew for 1x a moment after the size has come back.
    for _ in $(seq 40); do
        moves_at_1x moves-now
        [[ $(e2e_differing_pixels "$E2E_TMP/moves-now.ppm" "$E2E_TMP/moves-69.ppm") == 0 ]] && break
        sleep 0.1
    done
    e2e_expect_eq "the moves counter after a new game and a move at $scale, read at 1x: pixels unlike 69" \
        "$(e2e_differing_pixels "$E2E_TMP/moves-now.ppm" "$E2E_TMP/moves-69.ppm")" 0
done

e2e_end_session
e2e_log "passed"
