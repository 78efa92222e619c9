#!/usr/bin/env bash
# Under sway, a tiling compositor, the main window takes the tile sway gives it (the whole
# output) and the scene fills that tile, scaled up: the scene's pictures show far from the top
# left, where a window of the scene's own size would leave the tile an empty grey. F1 opens the
# help in a tile of its own beside the main window's, not floating over the board.
source "$(dirname "$0")/lib.sh"

OUTPUT_W=1280 OUTPUT_H=960
source "$(dirname "$0")/weston_lib.sh"
PANEL_H=0  # sway without a bar

command -v sway >/dev/null || e2e_fail "'sway' is not installed; script/bootstrap installs it"
command -v setpriv >/dev/null || e2e_fail "'setpriv' (util-linux) is not installed"

# start_sway: sway on the X server as a user of its own (it refuses to run as root), with a
# runtime directory of that user; WESTON_WIN is its window, WL_RUNTIME and WL_SOCKET its socket.
start_sway() {
    local uid=60100
    while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do
        ((uid++ < 60999)) || e2e_fail "no free user id for sway"
    done
    chmod 711 "$E2E_TMP"  # the user passes through to its own directories only
    WL_RUNTIME=$(mktemp -d "$E2E_TMP/sway-runtime.XXXXXX")
    local home ready
    home=$(mktemp -d "$E2E_TMP/sway-home.XXXXXX")
    ready=$home/ready
    printf 'output * resolution %sx%s\nxwayland disable\nexec touch %s\n' "$OUTPUT_W" "$OUTPUT_H" "$ready" >"$home/config"
    chown "$uid:$uid" "$WL_RUNTIME" "$home"
    chmod 700 "$WL_RUNTIME"
    setpriv --reuid="$uid" --regid="$uid" --clear-groups env -i HOME="$home" DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$WL_RUNTIME" WLR_BACKENDS=x11 WLR_RENDERER=pixman sway -c "$home/config" \
        >"$E2E_TMP/sway.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    for _ in $(seq 600); do
        [[ -e $ready ]] && break
        kill -0 "${E2E_SESSION_PIDS[-1]}" 2>/dev/null || { tail -n 20 "$E2E_TMP/sway.log" >&2; e2e_fail "sway ended at its start"; }
        sleep 0.05
    done
    [[ -e $ready ]] || e2e_fail "sway did not start within 30 s"
    WL_SOCKET=$(cd "$WL_RUNTIME" && ls wayland-* | grep -v lock | head -1)
    [[ -n $WL_SOCKET ]] || e2e_fail "sway opened no Wayland socket"
    # Its output is the only window on the X server; it is ready once it is shown.
    local win=
    for _ in $(seq 600); do
        win=$(xwininfo -root -children | awk '/^ +0x/ {print $1; exit}')
        # at the size the configuration gives its output (it may show at another first)
        [[ -n $win ]] && xwininfo -id "$win" | grep -q 'Map State: IsViewable' &&
            xwininfo -id "$win" | grep -q "Width: $OUTPUT_W\$" && break
        win=
        sleep 0.05
    done
    [[ -n $win ]] || e2e_fail "sway's window did not show on the X server at ${OUTPUT_W} wide"
    WESTON_WIN=$((win))
    sleep 1  # its first frame
}

# sway's window has a visual that a read of the window itself refuses: its output is read off
# the root window, where the window lies at the top left.
shot() {
    local try
    for try in 1 2 3 4 5; do
        import -window root -crop "${OUTPUT_W}x$OUTPUT_H+0+0" +repage "$E2E_TMP/$1.png" 2>/dev/null && return
        sleep 0.2
    done
    import -window root -crop "${OUTPUT_W}x$OUTPUT_H+0+0" +repage "$E2E_TMP/$1.png"
}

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
