#!/usr/bin/env bash
# On Wayland (weston nested in Xvfb, so that xdotool's keys and clicks reach it): dialogs are
# transient for the main window and stay above it when it is clicked; once a box has closed and
# the compositor has handed the keyboard back, F2 reaches the main window; maximise from the
# title bar the toolkit draws fills the output and restoring gives the window back at its size
# and place; maximise or full screen from the compositor never end the program.
# A Wayland client cannot see where its windows are, so the test finds them in screenshots of
# weston's output, and reads what the game asks of the compositor from its protocol log.
source "$(dirname "$0")/lib.sh"

command -v weston >/dev/null || { echo "FAIL: 'weston' is not installed; script/bootstrap installs it" >&2; exit 1; }
[[ -n $(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit) ]] ||
    { echo "FAIL: Qt's Wayland plugin is not installed; script/bootstrap installs qt6-wayland" >&2; exit 1; }

OUTPUT_W=1024 OUTPUT_H=768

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
    # Its panel and background are drawn by clients of its own: wait until the output stays
    # the same for half a second.
    sleep 1
    shot settling-a
    for _ in $(seq 20); do
        sleep 0.5
        shot settling-b
        [[ $(compare -metric AE "$E2E_TMP/settling-a.png" "$E2E_TMP/settling-b.png" null: 2>&1 || true) == 0 ]] && return
        mv "$E2E_TMP/settling-b.png" "$E2E_TMP/settling-a.png"
    done
    e2e_fail "weston's output never settled"
}

start_game_on_wayland() {
    e2e_new_workdir
    (cd "$E2E_WORK" && XDG_RUNTIME_DIR=$WL_RUNTIME QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$WL_SOCKET \
        WAYLAND_DEBUG=client exec "$E2E_GAME") >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
}

# The pointer waits in the lower left corner, where weston draws it on the desktop.
park() { xdotool mousemove --window "$WESTON_WIN" 5 $((OUTPUT_H - 5)); }
shot() {  # a read of the window can fail for a moment while the server is busy: try again
    local try
    for try in 1 2 3 4 5; do
        import -window "$WESTON_WIN" "$E2E_TMP/$1.png" 2>/dev/null && return
        sleep 0.2
    done
    import -window "$WESTON_WIN" "$E2E_TMP/$1.png"
}

# changed_box SHOT: the box round what differs from the empty output, below weston's panel
# (its clock changes by itself).
PANEL_H=40
changed_box() {
    local box
    box=$(convert "$E2E_TMP/empty.png" "$E2E_TMP/$1.png" -crop "${OUTPUT_W}x$((OUTPUT_H - PANEL_H))+0+$PANEL_H" +repage \
        -compose difference -composite -threshold 0 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "nothing to be seen in $1.png ($box)"
    BOX_W=${BASH_REMATCH[1]} BOX_H=${BASH_REMATCH[2]} BOX_X=${BASH_REMATCH[3]} BOX_Y=$((BASH_REMATCH[4] + PANEL_H))
}

# stir: the pointer passes over the main window, which then draws again.
stir() {
    xdotool mousemove --window "$WESTON_WIN" $((MX + 30)) $((MY + 40)) mousemove --window "$WESTON_WIN" $((MX + MW / 2)) $((MY + MH / 2))
    park
}

# The number of times the game has given a window this title.
titled() { grep -c "set_title(\"$1\")" "$E2E_TMP/game.log" || true; }

wait_titled() {  # TITLE COUNT WHAT
    for _ in $(seq 100); do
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
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] < 200)) ||
        e2e_fail "no information dialog to be seen in $1.png ($box)"
    OK_X=$((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) OK_Y=$((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
}

click_at() { xdotool mousemove --window "$WESTON_WIN" "$1" "$2" click 1; park; }

close_info() {  # SHOT
    find_ok "$1"
    local before
    before=$(grep -c 'xdg_toplevel@[0-9]*\.destroy()' "$E2E_TMP/game.log" || true)
    click_at "$OK_X" "$OK_Y"
    for _ in $(seq 60); do
        (($(grep -c 'xdg_toplevel@[0-9]*\.destroy()' "$E2E_TMP/game.log" || true) > before)) && { sleep 0.5; return 0; }
        sleep 0.05
    done
    e2e_fail "the information dialog did not close on a click on OK"
}

# parent_of TITLE: the title of the window the last window of that title was made transient for.
parent_of() {
    awk -v wanted="$1" '
        function object(line) { sub(/.*-> xdg_toplevel@/, "", line); sub(/\..*/, "", line); return line }
        /-> xdg_surface@[0-9]+\.get_toplevel\(/ {
            id = $0; sub(/.*xdg_toplevel@/, "", id); sub(/\).*/, "", id); parent[id] = ""; title[id] = ""
        }
        /-> xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@/ {
            p = $0; sub(/.*set_parent\(xdg_toplevel@/, "", p); sub(/\).*/, "", p); parent[object($0)] = p
        }
        /-> xdg_toplevel@[0-9]+\.set_title\("/ {
            t = $0; sub(/.*set_title\("/, "", t); sub(/"\)$/, "", t); title[object($0)] = t
            if (t == wanted) last = object($0)
        }
        END { if (last != "" && parent[last] != "") print title[parent[last]] }
    ' "$E2E_TMP/game.log"
}

e2e_start_session 1280x1024
start_weston
# weston follows the pointer only once it has entered its window: a window manager that maps
# weston's window under the pointer leaves weston deaf to it. Bring the pointer in from outside.
xdotool mousemove 0 0
park
shot empty
start_game_on_wayland
wait_titled Programminfo 1 "the information dialog did not open"
e2e_expect_eq "the window the information dialog is transient for" "$(parent_of Programminfo)" "Duzuverezur V1.0"
shot first
close_info first

# The main window alone: what has changed on the output since it was empty.
shot main
changed_box main
MW=$BOX_W MH=$BOX_H MX=$BOX_X MY=$BOX_Y
e2e_log "main window at ${MW}x${MH}+${MX}+${MY}"
e2e_expect_eq "the main window's size with the title bar the toolkit draws" "${MW}x${MH}" 606x501

e2e_log "after the closing question, the focus is back on the main window: F2 reaches it"
click_at $((MX + MW - 17)) $((MY + 15))
wait_titled 'Bestätigung' 1 "the close box did not ask"
entered=$(grep -c 'wl_keyboard@[0-9]*\.enter(' "$E2E_TMP/game.log" || true)
xdotool key Escape
# weston hands the keyboard on only once its closing animation has run (about a second).
for _ in $(seq 60); do
    (($(grep -c 'wl_keyboard@[0-9]*\.enter(' "$E2E_TMP/game.log" || true) > entered)) && break
    sleep 0.05
done
sleep 0.2
xdotool key F2
wait_titled Programminfo 2 "F2 after the closing question had closed did nothing"
e2e_expect_eq "the window the second information dialog is transient for" "$(parent_of Programminfo)" "Duzuverezur V1.0"

e2e_log "a click on the blocked main window leaves the dialog above it"
shot second
find_ok second
info_left=$((OK_X - 199)) info_top=$((OK_Y - 454)) info_right=$((OK_X + 207)) info_bottom=$((OK_Y + 28))
clicked=
for point in "$((MX + 40)) $((MY + 60))" "$((MX + MW - 40)) $((MY + 60))" "$((MX + 40)) $((MY + MH - 30))" \
             "$((MX + MW - 40)) $((MY + MH - 30))"; do
    read -r px py <<<"$point"
    if ((px < info_left || px > info_right || py < info_top || py > info_bottom)); then
        click_at "$px" "$py"
        clicked=$point
        break
    fi
done
if [[ -n $clicked ]]; then
    sleep 0.5
    shot after-click
    find_ok after-click
    # The dialog's own area (its title bar may show it inactive now), as far as it lies on the
    # output, looks as it did before the click.
    info_left=$((OK_X - 194)) info_top=$((OK_Y - 422)) info_right=$((OK_X + 201)) info_bottom=$((OK_Y + 22))
    ((info_left < 0)) && info_left=0
    ((info_top < PANEL_H)) && info_top=$PANEL_H
    ((info_right >= OUTPUT_W)) && info_right=$((OUTPUT_W - 1))
    ((info_bottom >= OUTPUT_H)) && info_bottom=$((OUTPUT_H - 1))
    crop="$((info_right - info_left + 1))x$((info_bottom - info_top + 1))+${info_left}+${info_top}"
    changed=$(compare -metric AE "$E2E_TMP/second.png[$crop]" "$E2E_TMP/after-click.png[$crop]" null: 2>&1 || true)
    [[ $changed == 0 ]] || e2e_fail "the click on the main window at $clicked changed $changed pixels of the dialog"
else
    e2e_log "the dialog covers the main window's corners; no place to click beside it"
fi
close_info after-click

e2e_log "the maximise box of the main window's title bar, and back"
click_at $((MX + MW - 40)) $((MY + 15))
stir
expect_running "maximising from the title bar"
shot maximised
# Maximised, the window covers the whole output below the panel: its corners show the game's
# border and title bar, not weston's background.
for corner in "4 $((PANEL_H + 60))" "$((OUTPUT_W - 5)) $((OUTPUT_H - 5))"; do
    read -r cx cy <<<"$corner"
    [[ $(convert "$E2E_TMP/empty.png" -format "%[pixel:p{$cx,$cy}]" info:) != \
       $(convert "$E2E_TMP/maximised.png" -format "%[pixel:p{$cx,$cy}]" info:) ]] ||
        e2e_fail "maximising left the output at $cx,$cy as it was"
done
# The title bar's restore box stands where the maximise box of a window as wide as the output would.
click_at $((OUTPUT_W - 40)) $((PANEL_H + 15))
stir
expect_running "restoring from the title bar"
shot unmaximised
changed_box unmaximised
e2e_expect_eq "the main window after restoring" "${BOX_W}x${BOX_H}+${BOX_X}+${BOX_Y}" "${MW}x${MH}+${MX}+${MY}"

e2e_log "maximise and full screen from the compositor"
for keys in super+shift+m super+shift+m super+shift+f super+shift+f; do
    xdotool key "$keys"
    stir
    expect_running "$keys from the compositor"
done

e2e_log "quitting through the close box of the title bar"
click_at $((MX + MW - 17)) $((MY + 15))
wait_titled 'Bestätigung' 2 "the close box did not ask"
xdotool key Return
e2e_wait_game_exit 5
e2e_expect_eq "exit code after quitting" "$E2E_EXIT_CODE" 0

e2e_end_session
e2e_log "passed"
