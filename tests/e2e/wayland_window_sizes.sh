#!/usr/bin/env bash
# On Wayland, with weston's output 1200 wide and high enough for 900 below the menu bar: full
# screen at the compositor's request makes the scene exactly twice its size, the 2x renderings
# pixel for pixel; maximised from the title bar the toolkit draws, it fills the client area
# uniformly, centred, with the quiet border beside it; each time the window comes back at
# 600 x 450 where it stood; and in full screen clicks land on the scaled slots and swivels.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene.sh"

MENU=18  # the menu bar's height, the same as under X11: checked below
OUTPUT_W=1200 OUTPUT_H=$((900 + MENU))
source "$(dirname "$0")/weston_lib.sh"
# The pointer waits in the top right corner: over weston's panel, or in full screen over the
# empty end of the menu bar, which no check compares.
park() { xdotool mousemove --window "$WESTON_WIN" $((OUTPUT_W - 3)) 3; }

# The toolkit's own frame round the main window: a title bar above, a thin edge round it.
FRAME_TOP=30 FRAME_SIDE=3

# client SHOT X Y W H: the client area at X,Y (W x H) of a shot, as $E2E_TMP/client.ppm.
client() { scene_crop "$E2E_TMP/$1.png" "$2" "$3" "$4" "$5" "$E2E_TMP/client.ppm"; }

# restored WHAT: the main window is back at its size and place.
expect_restored() {
    local box=
    for _ in $(seq 30); do
        shot restored
        changed_box restored
        box="${BOX_W}x${BOX_H}+${BOX_X}+${BOX_Y}"
        [[ $box == "${MW}x${MH}+${MX}+${MY}" ]] && return 0
        sleep 0.1
    done
    e2e_fail "$1: the main window is at $box, not at ${MW}x${MH}+${MX}+${MY}"
}

# expect_scene_in SHOT X Y W H WHAT: the client area there shows the scene as it should,
# once the game has drawn it for its new size (a few shots apart on a busy machine).
expect_scene_in() {
    local name=$1 try
    for try in 1 2 3 4 5 6 7 8 9 10; do
        shot "$name"
        client "$name" "$2" "$3" "$4" "$5"
        (scene_expect "$E2E_TMP/client.ppm" "$6") >"$E2E_TMP/scene.log" 2>&1 && { cat "$E2E_TMP/scene.log"; return 0; }
        sleep 0.3
    done
    cat "$E2E_TMP/scene.log" >&2
    exit 1
}

e2e_start_session 1920x1080
start_weston
open_main_window
e2e_expect_eq "the main window's size with the title bar the toolkit draws" "${MW}x${MH}" \
    "$((600 + 2 * FRAME_SIDE))x$((450 + MENU + FRAME_TOP + FRAME_SIDE))"
CLIENT_X=$((MX + FRAME_SIDE)) CLIENT_Y=$((MY + FRAME_TOP + MENU))
client main $CLIENT_X $CLIENT_Y 600 450
scene_crop "$E2E_TMP/client.ppm" 505 0 95 125 "$E2E_TMP/counters-1x.ppm"
SCENE_DIGITS_1X=$(scene_red_box "$E2E_TMP/counters-1x.ppm")
scene_expect "$E2E_TMP/client.ppm" "at 1x"
# The menu bar as it is at 1x: its left part, on the output.
scene_crop "$E2E_TMP/main.png" $CLIENT_X $((CLIENT_Y - MENU)) 250 $MENU "$E2E_TMP/menu-1x.ppm"

e2e_log "full screen from the compositor: twice the design size"
xdotool key super+shift+f
stir
expect_running "full screen from the compositor"
expect_scene_in full-screen 0 $MENU $OUTPUT_W 900 "full screen"
scene_crop "$E2E_TMP/full-screen.png" 0 0 250 $MENU "$E2E_TMP/menu.ppm"
e2e_expect_eq "full screen: pixels of the menu bar that differ from 1x" \
    "$(e2e_differing_pixels "$E2E_TMP/menu.ppm" "$E2E_TMP/menu-1x.ppm")" 0
cp "$E2E_TMP/full-screen.png" "$E2E_TMP/wayland-full-screen.png"
e2e_snap full-screen
xdotool key super+shift+f
stir
expect_running "leaving full screen"
expect_restored "after full screen"

e2e_log "maximised from the title bar: the scene fills what the frame leaves"
click_at $((MX + MW - 40)) $((MY + 15))
stir
expect_running "maximising from the title bar"
for _ in $(seq 30); do
    shot maximised
    changed_box maximised
    ((BOX_W == OUTPUT_W)) && break
    sleep 0.1
done
e2e_log "maximised window at ${BOX_W}x${BOX_H}+${BOX_X}+${BOX_Y}"
e2e_expect_eq "width of the maximised window" "$BOX_W" $OUTPUT_W
# Maximised, the toolkit's title bar is not as high as beside: the client area is found as the
# box round the quiet border, which is the client area's full height on both sides here (the
# output is wider than the design's shape).
border_box=$(convert "$E2E_TMP/maximised.png" -crop "${BOX_W}x${BOX_H}+${BOX_X}+${BOX_Y}" +repage -alpha off \
    -fill black +opaque "$SCENE_BORDER" -fill white -opaque "$SCENE_BORDER" -bordercolor black -border 1 -format '%@' info:)
[[ $border_box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "maximised: no quiet border ($border_box)"
e2e_log "maximised: the client area at ${BASH_REMATCH[1]}x${BASH_REMATCH[2]}+$((BOX_X + BASH_REMATCH[3] - 1))+$((BOX_Y + BASH_REMATCH[4] - 1))"
((BASH_REMATCH[1] >= BOX_W - 2 * FRAME_SIDE && BASH_REMATCH[2] >= BOX_H - FRAME_TOP - MENU - FRAME_SIDE)) ||
    e2e_fail "maximised: the quiet border spans only ${BASH_REMATCH[1]}x${BASH_REMATCH[2]} of the ${BOX_W}x${BOX_H} window"
expect_scene_in maximised $((BOX_X + BASH_REMATCH[3] - 1)) $((BOX_Y + BASH_REMATCH[4] - 1)) "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "maximised"
e2e_snap maximised
click_at $((BOX_X + BOX_W - 40)) $((BOX_Y + 15))
stir
expect_running "restoring from the title bar"
expect_restored "after maximising"

e2e_log "in full screen, a left click on an inner slot costs a move and a right click turns a swivel"
xdotool key super+shift+f
stir
expect_running "full screen from the compositor, again"
expect_scene_in before-game 0 $MENU $OUTPUT_W 900 "full screen again"
# Spiel > Neu with the mouse: after the compositor's own keys, the keyboard may reach the game
# only some time later. Neu once the menu shows.
click_at 12 $((MENU / 2))
for try in $(seq 100); do
    shot menu
    [[ $(e2e_differing_pixels "$E2E_TMP/before-game.png[150x50+0+$MENU]" "$E2E_TMP/menu.png[150x50+0+$MENU]") != 0 ]] && break
    ((try < 100)) || e2e_fail "a click on Spiel did not open the menu"
    sleep 0.1
done
click_at 30 $((MENU + 11))
scene_scale $OUTPUT_W 900
moves_area() {  # SHOT: the moves counter in full screen, as $E2E_TMP/SHOT-moves.ppm
    scene_rect 512 16 73 25
    scene_crop "$E2E_TMP/$1.png" "$RX" $((RY + MENU)) "$RW" "$RH" "$E2E_TMP/$1-moves.ppm"
}
# wait_shot_differs OLD NAME DX DY DW DH: shots (NAME) until the design rectangle differs from OLD's.
wait_shot_differs() {
    local old=$1 name=$2
    shift 2
    scene_rect "$@"
    scene_crop "$E2E_TMP/$old.png" "$RX" $((RY + MENU)) "$RW" "$RH" "$E2E_TMP/was.ppm"
    for _ in $(seq 40); do
        shot "$name"
        scene_crop "$E2E_TMP/$name.png" "$RX" $((RY + MENU)) "$RW" "$RH" "$E2E_TMP/now.ppm"
        [[ $(e2e_differing_pixels "$E2E_TMP/was.ppm" "$E2E_TMP/now.ppm") != 0 ]] && return 0
        sleep 0.1
    done
    e2e_fail "$name: the design rectangle $* did not change"
}
wait_shot_differs before-game new-game 512 16 73 25
# The board's pictures may be drawn a moment after the counter: until two shots agree.
for try in $(seq 20); do
    mv "$E2E_TMP/new-game.png" "$E2E_TMP/settling.png"
    shot new-game
    [[ $(e2e_differing_pixels "$E2E_TMP/settling.png" "$E2E_TMP/new-game.png") == 0 ]] && break
    ((try < 20)) || e2e_fail "the output kept changing after a new game"
    sleep 0.1
done
e2e_snap new-game
scene_pick_pair "$E2E_TMP/new-game.png" 0 $MENU
scene_slot $PAIR_A
e2e_log "left click on i$PAIR_A at $CX,$((CY + MENU)), which faces i$PAIR_B"
click_at "$CX" $((CY + MENU))
wait_shot_differs new-game moved 512 16 73 25
scene_slot $PAIR_A
wait_shot_differs new-game moved $DRECT
scene_crop "$E2E_TMP/new-game.png" "$RX" $((RY + MENU)) "$RW" "$RH" "$E2E_TMP/slot-was.ppm"
scene_crop "$E2E_TMP/moved.png" "$RX" $((RY + MENU)) "$RW" "$RH" "$E2E_TMP/slot-now.ppm"
[[ $(e2e_differing_pixels "$E2E_TMP/slot-was.ppm" "$E2E_TMP/slot-now.ppm") != 0 ]] ||
    e2e_fail "the left click on i$PAIR_A did not change its picture"
scene_swivel 11
swivel_rect=$DRECT
e2e_log "right click on d11 at $CX,$((CY + MENU))"
xdotool mousemove --window "$WESTON_WIN" "$CX" $((CY + MENU)) click 3
park
wait_shot_differs moved turned $swivel_rect
moves_area moved
moves_area turned
e2e_expect_eq "the moves counter after a right click on a swivel: pixels changed" \
    "$(e2e_differing_pixels "$E2E_TMP/moved-moves.ppm" "$E2E_TMP/turned-moves.ppm")" 0
e2e_snap turned
xdotool key super+shift+f
stir
expect_running "leaving full screen, again"
expect_restored "after full screen, again"

e2e_log "quitting through the close box of the title bar"
click_at $((MX + MW - 17)) $((MY + 15))
wait_titled 'Bestätigung' 1 "the close box did not ask"
xdotool key Return
e2e_wait_game_exit 5
e2e_expect_eq "exit code after quitting" "$E2E_EXIT_CODE" 0

e2e_end_session
e2e_log "passed"
