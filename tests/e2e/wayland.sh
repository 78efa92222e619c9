#!/usr/bin/env bash
# On Wayland (weston nested in Xvfb, so that xdotool's keys and clicks reach it): dialogs are
# transient for the main window and stay above it when it is clicked; once a box has closed and
# the compositor has handed the keyboard back, F2 reaches the main window; maximise from the
# title bar the toolkit draws fills the output and restoring gives the window back at its size
# and place; maximise or full screen from the compositor never end the program.
# A Wayland client cannot see where its windows are, so the test finds them in screenshots of
# weston's output, and reads what the game asks of the compositor from its protocol log.
source "$(dirname "$0")/lib.sh"

OUTPUT_W=1024 OUTPUT_H=768
source "$(dirname "$0")/weston_lib.sh"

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
    ' <(e2e_protocol_log)
}

e2e_start_session 1280x1024
start_weston
open_main_window
e2e_expect_eq "the window the information dialog is transient for" "$(parent_of Programminfo)" "Duzuverezur V1.0"
e2e_expect_eq "the main window's size with the title bar the toolkit draws" "${MW}x${MH}" 606x501

e2e_log "after the closing question, the focus is back on the main window: F2 reaches it"
click_at $((MX + MW - 17)) $((MY + 15))
wait_titled 'Bestätigung' 1 "the close box did not ask"
entered=$(grep -c 'wl_keyboard@[0-9]*\.enter(' <(e2e_protocol_log) || true)
xdotool key Escape
# weston hands the keyboard on only once its closing animation has run (about a second).
for _ in $(seq 60); do
    (($(grep -c 'wl_keyboard@[0-9]*\.enter(' <(e2e_protocol_log) || true) > entered)) && break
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
    changed=$(e2e_differing_pixels "$E2E_TMP/second.png[$crop]" "$E2E_TMP/after-click.png[$crop]")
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
entered=$(grep -c 'wl_keyboard@[0-9]*\.enter(' <(e2e_protocol_log) || true)
click_at $((MX + MW - 17)) $((MY + 15))
wait_titled 'Bestätigung' 2 "the close box did not ask"
# Return only once weston has handed the keyboard to the box: after its full-screen and
# maximise animations, on a busy machine, that can take a while.
for _ in $(seq 200); do
    (($(grep -c 'wl_keyboard@[0-9]*\.enter(' <(e2e_protocol_log) || true) > entered)) && break
    sleep 0.05
done
xdotool key Return
e2e_wait_game_exit 5
e2e_expect_eq "exit code after quitting" "$E2E_EXIT_CODE" 0

e2e_end_session
e2e_log "passed"
