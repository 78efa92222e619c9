#!/usr/bin/env bash
# On a Wayland desktop (E2E_COMPOSITOR: weston, mutter, gnome-shell, kwin or sway, nested in Xvfb):
# a modal dialog that the desktop minimises comes back once the main window is clicked; after a
# click on the blocked main window, Escape, an access key and Return answer the open box; and
# once a box has closed, F2, Ctrl+Q and F1 reach the main window at once.
# Where each window is comes from screenshots of the compositor's output; which window has the
# keyboard, from the game's protocol log.
source "$(dirname "$0")/lib.sh"

OUTPUT_W=1024 OUTPUT_H=768
source "$(dirname "$0")/weston_lib.sh"
source "$(dirname "$0")/desktops_lib.sh"

# toplevels: the game's xdg toplevels as the protocol log tells them, one a line: its title,
# whether it still exists (1 or 0), and whether it has the keyboard (1 or 0).
toplevels() {
    awk '
        function after(line, what) { sub(".*" what, "", line); sub(/[^0-9].*/, "", line); return line }
        /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { surface[after($0, "new id xdg_surface@")] = after($0, "wl_surface@") }
        /-> xdg_surface@[0-9]+\.get_toplevel\(/ {
            t = after($0, "new id xdg_toplevel@"); n = ++count; id[t] = n
            on[n] = surface[after($0, "-> xdg_surface@")]; live[n] = 1; title[n] = ""
        }
        /-> xdg_toplevel@[0-9]+\.set_title\("/ { t = $0; sub(/.*set_title\("/, "", t); sub(/"\)$/, "", t); title[id[after($0, "-> xdg_toplevel@")]] = t }
        /-> xdg_toplevel@[0-9]+\.destroy\(\)/ { live[id[after($0, "-> xdg_toplevel@")]] = 0 }
        !/->/ && / wl_keyboard@[0-9]+\.enter\(/ { focus = ($0 ~ /wl_surface@/) ? after($0, "wl_surface@") : "" }
        !/->/ && / wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
        END { for (n = 1; n <= count; n++) print title[n] "\t" live[n] "\t" (live[n] && on[n] == focus ? 1 : 0) }
    ' <(e2e_protocol_log)
}
open_titled() { toplevels | awk -F '\t' -v t="$1" '$1 == t && $2 == 1' | wc -l; }
keyboard_on() { toplevels | awk -F '\t' '$3 == 1 {print $1}'; }

# wait_keyboard TITLE WHAT: waits until the window of that title has the keyboard, and the
# toolkit has taken it in.
wait_keyboard() {
    for _ in $(seq 200); do
        [[ $(keyboard_on) == "$1" ]] && { wait_toolkit_caught_up "$2"; return 0; }
        e2e_game_running || e2e_fail "$2: the game ended"
        sleep 0.05
    done
    e2e_fail "$2: the keyboard is with \"$(keyboard_on)\", not with \"$1\""
}

# wait_toolkit_caught_up WHAT: Qt's Wayland plugin takes a change of the keyboard's window in only
# once the compositor has answered the round trip it asks for at the change; until then keys,
# access keys among them, go by the window it still takes for active. A player is not that quick:
# wait for the answer to the game's last round trip.
wait_toolkit_caught_up() {
    local asked
    asked=$(grep -n -o ' -> wl_display@1\.sync(new id wl_callback@[0-9]*' <(e2e_protocol_log) | tail -1)
    [[ -n $asked ]] || return 0
    local line=${asked%%:*} callback=${asked##*@}
    for _ in $(seq 200); do
        tail -n "+$line" <(e2e_protocol_log) | grep -q "wl_callback@$callback\.done(" && return 0
        sleep 0.05
    done
    e2e_fail "$1: the compositor never answered the game's round trip"
}

wait_open() {  # TITLE COUNT WHAT
    for _ in $(seq 200); do
        (($(open_titled "$1") == $2)) && return 0
        e2e_game_running || e2e_fail "$3: the game ended"
        sleep 0.05
    done
    e2e_fail "$3 ($(open_titled "$1") windows titled \"$1\" open)"
}

# main_box SHOT: MX, MY, MW, MH, the box round what differs clearly from the empty output below
# its panel (some desktops' backgrounds change slightly by themselves), leaving out the
# information dialog round its OK caption at OK_X, OK_Y: the main window, as far as it shows.
main_box() {
    local box
    box=$(convert "$E2E_TMP/empty.png" "$E2E_TMP/$1.png" -compose difference -composite -threshold 12% \
        -fill black -draw "rectangle $((OK_X - 215)),$((OK_Y - 470)) $((OK_X + 215)),$((OK_Y + 40))" \
        -crop "${OUTPUT_W}x$((OUTPUT_H - PANEL_H))+0+$PANEL_H" +repage -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "no main window to be seen in $1.png ($box)"
    MW=${BASH_REMATCH[1]} MH=${BASH_REMATCH[2]} MX=$((BASH_REMATCH[3] - 1)) MY=$((BASH_REMATCH[4] - 1 + PANEL_H))
}

# The number of button events the game has had.
buttons() { grep -c 'wl_pointer@[0-9]*\.button(' <(e2e_protocol_log) || true; }

# click_main WHAT: a click on the main window (MX, MY, MW, MH) beside the information dialog
# (or the smaller box in its place).
click_main() {
    local px py
    for point in "$((MX + 50)) $((MY + MH - 90))" "$((MX + MW - 50)) $((MY + MH - 90))" \
                 "$((MX + 50)) $((MY + 90))" "$((MX + MW - 50)) $((MY + 90))"; do
        read -r px py <<<"$point"
        if ((px < OK_X - 215 || px > OK_X + 215 || py < OK_Y - 470 || py > OK_Y + 40)); then
            local before
            before=$(buttons)
            click_at "$px" "$py"
            # Pressed and released on the main window: the compositor has moved the keyboard by now.
            for _ in $(seq 100); do
                (($(buttons) >= before + 2)) && return 0
                sleep 0.05
            done
            e2e_fail "$1: the click at $px,$py did not reach the game"
        fi
    done
    e2e_fail "$1: the dialog covers the main window's corners"
}

# minimise_info: minimises the information dialog as the desktop's own title bar would.
minimise_info() {
    case $E2E_COMPOSITOR in
        mutter | gnome-shell)
            # The toolkit's own title bar: its minimise button, third from the right.
            click_at $((OK_X - 196 + 340)) $((OK_Y - 424 - 15)) ;;
        kwin)
            # Breeze's title bar offers it; KWin's scripting does the same without aiming at it.
            printf '%s\n' 'var all = workspace.clientList();' \
                'for (var i = 0; i < all.length; i++) if (all[i].caption == "Programminfo") all[i].minimized = true;' \
                >"$E2E_TMP/minimise.js"
            dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
                string:"$E2E_TMP/minimise.js" string:minimise >/dev/null
            dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null ;;
    esac
}

E2E_COMPOSITOR=${E2E_COMPOSITOR:-weston}
# sway's output must be the X server's only window.
[[ $E2E_COMPOSITOR == sway ]] && E2E_WINDOW_MANAGER=none
e2e_start_session 1280x1024
case $E2E_COMPOSITOR in
    weston) start_weston ;;
    mutter) start_mutter_wayland ;;
    gnome-shell) start_gnome_shell_wayland ;;
    kwin) start_kwin_wayland ;;
    sway) start_sway ;;
    *) e2e_fail "no such compositor: $E2E_COMPOSITOR" ;;
esac

xdotool mousemove 0 0
park
# The compositor draws the pointer where it was last seen: let it get there first.
sleep 0.5
shot empty
start_game_on_wayland
wait_titled Programminfo 1 "the information dialog did not open"
wait_keyboard Programminfo "the information dialog at the start"
shot first
e2e_snap first
find_ok first
main_box first
e2e_log "the main window within ${MW}x${MH}+${MX}+${MY}, OK at $OK_X,$OK_Y"

# weston and sway offer no way to minimise a window.
if [[ $E2E_COMPOSITOR != weston && $E2E_COMPOSITOR != sway ]]; then
    e2e_log "the desktop minimises the information dialog; a click on the main window brings it back"
    left=$(grep -c 'wl_keyboard@[0-9]*\.leave(' <(e2e_protocol_log) || true)
    minimise_info
    # Until the desktop has taken the keyboard from it.
    for _ in $(seq 100); do
        (($(grep -c 'wl_keyboard@[0-9]*\.leave(' <(e2e_protocol_log) || true) > left)) && break
        sleep 0.05
    done
    e2e_snap minimised
    click_main "after minimising"
    wait_keyboard Programminfo "after the dialog was minimised and the main window clicked"
    # The compositor may hand it the keyboard a moment before it shows it again.
    for _ in $(seq 50); do
        shot back
        [[ $(convert "$E2E_TMP/back.png" -fill black +opaque '#00FF00' -format '%[fx:maxima.g]' info:) == 1 ]] && break
        sleep 0.1
    done
    e2e_snap back
    find_ok back
fi

e2e_log "a click on the blocked main window, then Escape closes the information dialog"
click_main "the information dialog"
wait_keyboard Programminfo "after a click on the main window blocked by the information dialog"
xdotool key Escape
wait_open Programminfo 0 "Escape after a click on the main window did not close the information dialog"

e2e_log "F2 at once after it has closed; a click on the main window, then Return closes the dialog"
wait_keyboard "Duzuverezur V1.0" "after the information dialog closed"
xdotool key F2
wait_open Programminfo 1 "F2 right after the information dialog closed did not open it again"
wait_keyboard Programminfo "the second information dialog"
click_main "the second information dialog"
wait_keyboard Programminfo "after a click on the main window blocked by the second information dialog"
xdotool key Return
wait_open Programminfo 0 "Return after a click on the main window did not close the second information dialog"

e2e_log "Ctrl+Q at once after it has closed; a click on the main window, then the access key for No"
wait_keyboard "Duzuverezur V1.0" "after the second information dialog closed"
xdotool key ctrl+q
wait_open 'Bestätigung' 1 "Ctrl+Q right after the information dialog closed did not ask"
wait_keyboard 'Bestätigung' "the closing question"
click_main "the closing question"
wait_keyboard 'Bestätigung' "after a click on the main window blocked by the closing question"
xdotool key alt+n
wait_open 'Bestätigung' 0 "Alt+N after a click on the main window did not answer the closing question"
expect_running "No to the closing question"

e2e_log "F1 at once after it has closed"
wait_keyboard "Duzuverezur V1.0" "after the closing question was answered"
xdotool key F1
wait_open 'Duzuverezur – Hilfe' 1 "F1 right after the closing question was answered did not open the help"

e2e_end_session
e2e_log "passed"
