#!/usr/bin/env bash
# The main window under openbox at every size a player gives it: it asks for 600 x 450 and the
# menu bar at least and for no maximum; maximised (a double click on the title bar), full screen
# at the desktop's request, dragged larger by the frame's corner and sized to exactly twice its
# design, its scene fills the client area uniformly, centred, with the quiet border only outside
# it, drawn crisply from the finer renderings, and the menu bar keeps its size; restoring gives
# back 600 x 450 at the window's place, and a smaller size is refused.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene.sh"

SCREEN_W=1920 SCREEN_H=1080

# size_is W H: whether the main window's own area (menu bar and client area) is W x H now.
size_is() { e2e_geometry "$MAIN"; [[ ${GEO_W}x${GEO_H} == "${1}x${2}" ]]; }

# wait_size W H WHAT: waits until the main window's own area is W x H.
wait_size() {
    for _ in $(seq 100); do
        size_is "$1" "$2" && return 0
        sleep 0.05
    done
    e2e_fail "$3: the main window is ${GEO_W}x${GEO_H}, not ${1}x${2}"
}

# expect_scene WHAT: the client area, below the menu bar, as the scene should fill it; the menu
# bar looks as it does at 1x. A picture made for a new scale may be drawn a moment after the
# window has its size: a first capture that does not pass is taken again.
expect_scene() {
    local what=$1 try
    e2e_geometry "$MAIN"
    for try in 1 2 3 4 5 6 7 8 9 10; do
        import -window "$MAIN" "ppm:$E2E_TMP/window.ppm"
        scene_crop "$E2E_TMP/window.ppm" 0 "$MENU" "$GEO_W" $((GEO_H - MENU)) "$E2E_TMP/client.ppm"
        (scene_expect "$E2E_TMP/client.ppm" "$what") >"$E2E_TMP/scene.log" 2>&1 && break
        ((try < 10)) || { cat "$E2E_TMP/scene.log" >&2; e2e_snap "$(tr ' ' - <<<"$what")"; exit 1; }
        sleep 0.1
    done
    cat "$E2E_TMP/scene.log"
    scene_crop "$E2E_TMP/window.ppm" 0 0 300 "$MENU" "$E2E_TMP/menu.ppm"
    e2e_expect_eq "$what: pixels of the menu bar that differ from 1x" \
        "$(e2e_differing_pixels "$E2E_TMP/menu.ppm" "$E2E_TMP/menu-1x.ppm")" 0
    e2e_snap "$(tr ' ' - <<<"$what")"
}

# expect_restored WHAT: back at 600 x 450 below the menu bar, where it stood at first.
expect_restored() {
    wait_size 600 $((450 + MENU)) "$1"
    e2e_expect_eq "$1: place of the main window" "${GEO_X},${GEO_Y}" "$PLACE"
    expect_scene "$1"
}

# title_bar_double_click: openbox maximises and restores a window on a double click on its title.
title_bar_double_click() {
    e2e_geometry "$MAIN"
    xdotool mousemove $((GEO_X + GEO_W / 3)) $((GEO_Y - TOP_EXTENT / 2)) click --repeat 2 --delay 80 1 mousemove 0 $((SCREEN_H - 1))
}

e2e_start_session ${SCREEN_W}x${SCREEN_H}
e2e_start_and_wait_for_info
e2e_close_info
e2e_geometry "$MAIN"
e2e_expect_eq "width of the main window" "$GEO_W" 600
MENU=$((GEO_H - 450))
((MENU > 10 && MENU < 40)) || e2e_fail "the main window is $GEO_H high: no room for a menu bar above 450 pixels"
PLACE="${GEO_X},${GEO_Y}"
read -r _ _ TOP_EXTENT _ < <(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
xdotool mousemove 0 $((SCREEN_H - 1))

e2e_log "the size hints: a minimum of the design and the menu bar, no maximum at it"
hints=$(xprop -id "$MAIN" WM_NORMAL_HINTS)
echo "$hints"
e2e_expect_eq "minimum size in WM_NORMAL_HINTS" "$(sed -n 's/.*minimum size: //p' <<<"$hints")" "600 by $((450 + MENU))"
maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
if [[ -n $maximum ]]; then
    read -r max_w _ max_h <<<"$maximum"
    ((max_w >= SCREEN_W && max_h >= SCREEN_H)) || e2e_fail "WM_NORMAL_HINTS holds the window to at most $maximum"
fi

e2e_log "1x: the bitmaps themselves"
import -window "$MAIN" "ppm:$E2E_TMP/window.ppm"
scene_crop "$E2E_TMP/window.ppm" 0 0 300 "$MENU" "$E2E_TMP/menu-1x.ppm"
scene_crop "$E2E_TMP/window.ppm" 505 "$MENU" 95 125 "$E2E_TMP/counters-1x.ppm"
SCENE_DIGITS_1X=$(scene_red_box "$E2E_TMP/counters-1x.ppm")
expect_scene "at 1x"

e2e_log "asked for less than 600 x 450, it keeps at least that"
for ask in "300 200" "500 $((700 + MENU))" "700 300"; do
    read -r ask_w ask_h <<<"$ask"
    xdotool windowsize "$MAIN" "$ask_w" "$ask_h"
    # The side asked larger grows, and then the other must not have shrunk; for a request
    # smaller all round nothing must change, which is watched for a while.
    want_w=$((ask_w > 600 ? ask_w : 600)) want_h=$((ask_h > 450 + MENU ? ask_h : 450 + MENU))
    for _ in $(seq 20); do
        e2e_geometry "$MAIN"
        ((GEO_W >= 600 && GEO_H >= 450 + MENU)) || e2e_fail "asked for ${ask_w}x${ask_h}, the main window became ${GEO_W}x${GEO_H}"
        [[ ${GEO_W}x${GEO_H} == "${want_w}x${want_h}" && $want_w$want_h != 600$((450 + MENU)) ]] && break
        sleep 0.05
    done
    e2e_expect_eq "the main window asked for ${ask_w}x${ask_h}" "${GEO_W}x${GEO_H}" "${want_w}x${want_h}"
done
xdotool windowsize "$MAIN" 600 $((450 + MENU))
wait_size 600 $((450 + MENU)) "back to 600 x 450"
xdotool windowmove "$MAIN" "${PLACE%,*}" "${PLACE#*,}"
for _ in $(seq 100); do
    e2e_geometry "$MAIN"
    [[ ${GEO_X},${GEO_Y} == "$PLACE" ]] && break
    sleep 0.05
done
expect_restored "back at 600 x 450"

e2e_log "maximised by a double click on the title bar, and restored by another"
title_bar_double_click
for _ in $(seq 100); do
    e2e_geometry "$MAIN"
    ((GEO_W == SCREEN_W)) && break
    sleep 0.05
done
e2e_expect_eq "width of the maximised window" "$GEO_W" $SCREEN_W
((GEO_H > SCREEN_H - 60)) || e2e_fail "the maximised window is only $GEO_H high"
expect_scene "maximised"
title_bar_double_click
expect_restored "restored from maximised"

e2e_log "full screen at the desktop's request, and back"
wmctrl -i -r "$MAIN" -b add,fullscreen
wait_size $SCREEN_W $SCREEN_H "full screen"
expect_scene "full screen"
wmctrl -i -r "$MAIN" -b remove,fullscreen
expect_restored "restored from full screen"

e2e_log "one and a half times its size, by dragging the frame's bottom-right corner"
read -r _ right_extent _ bottom_extent < <(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
corner_x=$((GEO_X + GEO_W + right_extent - 1)) corner_y=$((GEO_Y + GEO_H + bottom_extent - 2))
xdotool mousemove "$corner_x" "$corner_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((corner_x + 30 * step)) $((corner_y + 225 * step / 10))
done
wait_size 900 $((675 + MENU)) "dragged by the corner"
xdotool mouseup 1 mousemove 0 $((SCREEN_H - 1))
expect_scene "dragged to one and a half"

e2e_log "twice its size: the 2x renderings pixel for pixel"
xdotool windowsize "$MAIN" 1200 $((900 + MENU))
wait_size 1200 $((900 + MENU)) "asked for twice the size"
expect_scene "at 2x"

e2e_log "maximised from there and restored, it is back at its size before"
wmctrl -i -r "$MAIN" -b add,maximized_vert,maximized_horz
for _ in $(seq 100); do
    size_is 1200 $((900 + MENU)) || break
    sleep 0.05
done
wmctrl -i -r "$MAIN" -b remove,maximized_vert,maximized_horz
wait_size 1200 $((900 + MENU)) "restored to twice the size"

e2e_end_session
e2e_log "passed"
