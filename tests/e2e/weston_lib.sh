# Helpers for the scripts that run the game on Wayland: weston nested in the session's Xvfb, so
# that xdotool's keys and clicks reach it. A Wayland client cannot see where its windows are, so
# they are found in screenshots of weston's output, and what the game asks of the compositor is
# read from its protocol log. Sourced after lib.sh, with OUTPUT_W and OUTPUT_H set to the size
# of weston's output.

command -v weston >/dev/null || { echo "FAIL: 'weston' is not installed; script/bootstrap installs it" >&2; exit 1; }
# Qt before 6.10 names the plugin libqwayland-generic.so, later ones libqwayland.so.
[[ -n $(find /usr/lib \( -path '*qt6/plugins/platforms/libqwayland-generic.so' \
    -o -path '*qt6/plugins/platforms/libqwayland.so' \) -print -quit) ]] ||
    { echo "FAIL: Qt's Wayland plugin is not installed; script/bootstrap installs qt6-wayland" >&2; exit 1; }

# start_weston: weston on the X server, on a socket of this run's own, with a private runtime
# directory; WESTON_WIN is its window, whose content is weston's output.
start_weston() {
    WL_RUNTIME=$(mktemp -d "$E2E_TMP/wayland.XXXXXX")
    chmod 700 "$WL_RUNTIME"
    WL_SOCKET=duzuverezur-$$-$RANDOM
    XDG_RUNTIME_DIR=$WL_RUNTIME weston --backend=x11-backend.so --use-pixman --socket="$WL_SOCKET" \
        --width=$OUTPUT_W --height=$OUTPUT_H --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    for _ in $(seq 100); do
        # weston names its window in its log.
        [[ -S $WL_RUNTIME/$WL_SOCKET ]] && WESTON_WIN=$(sed -n 's/.*x11 output .*, window id \([0-9]*\)$/\1/p' "$E2E_TMP/weston.log")
        [[ -n ${WESTON_WIN:-} ]] && break
        sleep 0.1
    done
    [[ -n ${WESTON_WIN:-} ]] || { cat "$E2E_TMP/weston.log" >&2; e2e_fail "weston did not start"; }
    # On a busy machine its window is named some time before it can be read, and now and then
    # the window manager never maps it: ask again once a second.
    for i in $(seq 100); do
        xwininfo -id "$WESTON_WIN" 2>/dev/null | grep -q 'Map State: IsViewable' && break
        (( i % 10 )) || { echo "weston's window is not mapped yet: asking again" >&2; xdotool windowmap "$WESTON_WIN"; }
        sleep 0.1
    done
    # Its panel and background are drawn by clients of its own.
    wait_output_settles weston 20
}

# wait_output_settles NAME TRIES: waits until the compositor's output stays the same for half a
# second, looking at most TRIES times.
wait_output_settles() {
    sleep 1
    shot settling-a
    for _ in $(seq "$2"); do
        sleep 0.5
        shot settling-b
        [[ $(e2e_differing_pixels "$E2E_TMP/settling-a.png" "$E2E_TMP/settling-b.png") == 0 ]] && return
        mv "$E2E_TMP/settling-b.png" "$E2E_TMP/settling-a.png"
    done
    e2e_fail "the output of $1 never settled"
}

start_game_on_wayland() {
    e2e_new_workdir
    (cd "$E2E_WORK" && XDG_RUNTIME_DIR=$WL_RUNTIME QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$WL_SOCKET \
        WAYLAND_DEBUG=client exec "$E2E_GAME") >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
}

# The pointer waits in the lower left corner, where weston draws it on the desktop.
park() { xdotool mousemove --window "$WESTON_WIN" 5 $((OUTPUT_H - 5)); }
# shot NAME: the compositor's output; with SHOT_FROM_ROOT set, read off the root window, at its
# top left. A read can fail for a moment while the server is busy: try again.
shot() {
    local source=(-window "$WESTON_WIN")
    [[ -n ${SHOT_FROM_ROOT:-} ]] && source=(-window root -crop "${OUTPUT_W}x$OUTPUT_H+0+0" +repage)
    local try
    for try in 1 2 3 4 5; do
        import "${source[@]}" "$E2E_TMP/$1.png" 2>/dev/null && return
        sleep 0.2
    done
    import "${source[@]}" "$E2E_TMP/$1.png"
}

# changed_box SHOT: the box round what differs from the empty output, below weston's panel
# (its clock changes by itself); a black frame round the difference lets it reach the edges.
PANEL_H=40
changed_box() {
    local box
    box=$(convert "$E2E_TMP/empty.png" "$E2E_TMP/$1.png" -crop "${OUTPUT_W}x$((OUTPUT_H - PANEL_H))+0+$PANEL_H" +repage \
        -compose difference -composite -threshold 0 -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "nothing to be seen in $1.png ($box)"
    BOX_W=${BASH_REMATCH[1]} BOX_H=${BASH_REMATCH[2]} BOX_X=$((BASH_REMATCH[3] - 1)) BOX_Y=$((BASH_REMATCH[4] - 1 + PANEL_H))
}

# stir: the pointer passes over the main window, which then draws again.
stir() {
    xdotool mousemove --window "$WESTON_WIN" $((MX + 30)) $((MY + 40)) mousemove --window "$WESTON_WIN" $((MX + MW / 2)) $((MY + MH / 2))
    park
}

# configured TITLE: "WIDTH HEIGHT", the size the compositor last gave the game's window of that
# title (its newest one), as the protocol log tells; "0 0" where it has left the size to the game.
configured() {
    local id size=
    id=$(grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" <(e2e_protocol_log) | tail -1 | grep -o '@[0-9]*' || true)
    [[ -n $id ]] && size=$(grep -o "xdg_toplevel$id\.configure([0-9]*, [0-9]*" <(e2e_protocol_log) | tail -1 |
        grep -o '[0-9]*, [0-9]*$' | tr -d , || true)
    echo "${size:-0 0}"
}

# The number of times the game has given a window this title.
titled() { grep -c "set_title(\"$1\")" "$E2E_TMP/game.log" || true; }

wait_titled() {  # TITLE COUNT WHAT
    # Slack for a loaded machine, where two compositors may start side by side.
    for _ in $(seq 600); do
        (($(titled "$1") >= $2)) && { sleep 0.8; return 0; }  # and let it draw
        e2e_game_running || e2e_fail "$3: the game ended (exit code $(wait "$E2E_GAME_PID"; echo $?))"
        sleep 0.05
    done
    e2e_fail "$3"
}

expect_running() {  # WHAT
    sleep 1
    e2e_game_running || { local rc=0; wait "$E2E_GAME_PID" || rc=$?; E2E_GAME_PID=; e2e_fail "$1 ended the game (exit code $rc)"; }
}

# find_ok SHOT: OK_X, OK_Y, the middle of the information dialog's OK caption, the only pure
# green on the screen.
find_ok() {
    local box
    box=$(convert "$E2E_TMP/$1.png" -fill black +opaque '#00FF00' -fill white -opaque '#00FF00' -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] < 200)) ||
        e2e_fail "no information dialog to be seen in $1.png ($box)"
    OK_X=$((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) OK_Y=$((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
}

click_at() { xdotool mousemove --window "$WESTON_WIN" "$1" "$2" click 1; park; }

close_info() {  # SHOT
    find_ok "$1"
    local before
    before=$(grep -c 'xdg_toplevel@[0-9]*\.destroy()' <(e2e_protocol_log) || true)
    click_at "$OK_X" "$OK_Y"
    for _ in $(seq 60); do
        (($(grep -c 'xdg_toplevel@[0-9]*\.destroy()' <(e2e_protocol_log) || true) > before)) && { sleep 0.5; return 0; }
        sleep 0.05
    done
    e2e_fail "the information dialog did not close on a click on OK"
}

# open_main_window: the game started on weston's output and its first information dialog
# closed; MW, MH, MX, MY: the main window's box on the output, title bar included: what has
# changed since the output was empty.
open_main_window() {
    # weston follows the pointer only once it has entered its window: a window manager that maps
    # weston's window under the pointer leaves weston deaf to it. Bring the pointer in from outside.
    xdotool mousemove 0 0
    park
    shot empty
    start_game_on_wayland
    wait_titled Programminfo 1 "the information dialog did not open"
    shot first
    close_info first
    shot main
    changed_box main
    MW=$BOX_W MH=$BOX_H MX=$BOX_X MY=$BOX_Y
    e2e_log "main window at ${MW}x${MH}+${MX}+${MY}"
}
