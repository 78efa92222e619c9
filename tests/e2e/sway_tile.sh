#!/usr/bin/env bash
# Under sway, a tiling compositor, the main window takes the tile sway gives it (the whole
# output) and the scene fills that tile, scaled up: the scene's pictures show far from the top
# left, where a window of the scene's own size would leave the tile an empty grey. F1 opens the
# help in a tile of its own beside the main window's, not floating over the board.
source "$(dirname "$0")/lib.sh"

OUTPUT_W=1280 OUTPUT_H=960
source "$(dirname "$0")/weston_lib.sh"
source "$(dirname "$0")/desktops_lib.sh"

E2E_WINDOW_MANAGER=none e2e_start_session 1400x1100
start_sway
open_main_window
e2e_snap tiled

# stddev_at X Y: how much the colours vary in a 60 × 60 square of the main shot there.
stddev_at() {
    convert "$E2E_TMP/main.png" -crop "60x60+$1+$2" +repage -colorspace gray -format '%[fx:round(standard_deviation * 1000)]' info:
}
e2e_log "the tile is ${MW}x${MH}+${MX}+${MY}"
((MW >= OUTPUT_W - 10 && MH >= OUTPUT_H - 10)) || e2e_fail "the main window's tile (${MW}x${MH}) does not fill the output"
# The middle, and the floor below the board and below the computer, in the scaled scene.
for corner in "$((MX + MW * 3 / 4)) $((MY + MH - 120))" "$((MX + MW / 2)) $((MY + MH / 2))" "$((MX + 80)) $((MY + MH - 120))"; do
    read -r x y <<<"$corner"
    (($(stddev_at "$x" "$y") > 5)) || e2e_fail "the tile is empty at $x,$y: the scene does not fill it"
done
expect_running "the tile"

# main_width: the width sway last gave the main window.
main_width() { configured "Duzuverezur V1.0" | cut -d ' ' -f 1; }
e2e_log "F1: the help window gets a tile beside the main window's"
(($(main_width) > OUTPUT_W - 10)) || e2e_fail "the main window is $(main_width) wide before F1"
xdotool key F1
wait_titled 'Duzuverezur – Hilfe' 1 "F1 opened no help window"
for _ in $(seq 100); do
    (($(main_width) <= OUTPUT_W / 2 + 10)) && break
    sleep 0.05
done
width=$(main_width)
((width <= OUTPUT_W / 2 + 10)) ||
    e2e_fail "the main window stays $width wide: the help window lies over it instead of beside it"
shot help
e2e_snap help-beside
expect_running "the help beside the main window"
e2e_log "passed"
