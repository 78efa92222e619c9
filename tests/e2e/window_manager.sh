#!/usr/bin/env bash
# Under a window manager on X11 (openbox): dialogs and boxes ask for no minimise and no maximise
# in every hint a window manager reads and belong to the main window; a modal dialog that has
# been minimised all the same comes back when the main window is activated or clicked; the
# keyboard focus returns to the main window when a box closes; and a main window the player has
# moved stays where it is across a minimise and restore.
source "$(dirname "$0")/lib.sh"

# expect_dialog_hints WINDOW WHAT CLOSE(0|1): window type, Motif hints, the actions the window
# manager allows, and the main window as the window it is transient for.
expect_dialog_hints() {
    local win=$1 what=$2 close=$3 motif flags functions decorations actions
    xprop -id "$win" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
        e2e_fail "$what: not typed as a dialog: $(xprop -id "$win" _NET_WM_WINDOW_TYPE)"
    motif=$(xprop -id "$win" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r flags functions decorations _ <<<"$motif"
    [[ -n $decorations ]] || e2e_fail "$what: no Motif hints"
    ((flags & 1 && !(functions & (1 | 8 | 16)))) ||
        e2e_fail "$what: the Motif functions ($motif) allow minimise or maximise"
    ((flags & 2 && !(decorations & (1 | 32 | 64)))) ||
        e2e_fail "$what: the Motif decorations ($motif) ask for minimise or maximise boxes"
    (((functions & 32) == (close ? 32 : 0))) || e2e_fail "$what: the close function is not as it should be ($motif)"
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions != *MAXIMIZE* ]] || e2e_fail "$what: the window manager allows maximising: $actions"
    local transient
    transient=$(xprop -id "$win" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$' || true)
    [[ -n $transient ]] && ((transient == MAIN)) ||
        e2e_fail "$what: transient for \"$transient\", not for the main window ($(printf 0x%x "$MAIN"))"
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

wait_viewable() {  # WINDOW WHAT
    for _ in $(seq 60); do
        viewable "$1" && return 0
        sleep 0.05
    done
    e2e_fail "$2"
}

# minimise_info: minimises the information dialog the way a window manager's box or a pager
# would, and waits until the window manager has done it or the game has already brought it back.
minimise_info() {
    xdotool windowminimize "$INFO"
    sleep 0.3
}

# wait_geometry WINDOW POSITION: waits until the window's own area is at POSITION (x,y), so
# long as it takes the window manager to get there; the caller compares what it finds.
wait_geometry() {
    for _ in $(seq 100); do
        e2e_geometry "$1"
        [[ "$GEO_X,$GEO_Y" == "$2" ]] && return 0
        sleep 0.1
    done
}

e2e_start_session 1024x768
e2e_start_and_wait_for_info
expect_dialog_hints "$INFO" "the information dialog" 0

e2e_log "a minimised modal dialog comes back when the main window is activated"
minimise_info
wmctrl -i -a "$MAIN"
wait_viewable "$INFO" "the minimised information dialog did not come back when the main window was activated"
e2e_log "... and when the main window is clicked"
minimise_info
e2e_geometry "$MAIN"
xdotool mousemove --window "$MAIN" 300 300 click 1
wait_viewable "$INFO" "the minimised information dialog did not come back when the main window was clicked"
e2e_close_info

e2e_log "the closing question belongs to the main window; the focus comes back after it"
wmctrl -i -c "$MAIN"
e2e_wait_window '^Bestätigung$'
expect_dialog_hints "$E2E_WIN" "the closing question" 1
e2e_wait_active "$E2E_WIN"
xdotool key Escape
e2e_wait_no_window '^Bestätigung$'
e2e_wait_active "$MAIN"
xdotool key F2
e2e_wait_window '^Programminfo$' 5
INFO=$E2E_WIN
e2e_close_info

e2e_log "a moved main window stays where it is across a minimise and restore"
e2e_geometry "$MAIN"
before="$GEO_X,$GEO_Y"
xdotool windowmove "$MAIN" 40 60
for _ in $(seq 100); do
    e2e_geometry "$MAIN"
    [[ "$GEO_X,$GEO_Y" != "$before" ]] && break
    sleep 0.1
done
moved="$GEO_X,$GEO_Y"
[[ $moved != "$before" ]] || e2e_fail "the main window could not be moved"
xdotool windowminimize "$MAIN"
for _ in $(seq 60); do viewable "$MAIN" || break; sleep 0.05; done
viewable "$MAIN" && e2e_fail "the main window could not be minimised"
wmctrl -i -a "$MAIN"
wait_viewable "$MAIN" "the main window did not come back"
wait_geometry "$MAIN" "$moved"
e2e_expect_eq "the main window's place after minimise and restore" "$GEO_X,$GEO_Y" "$moved"
e2e_snap restored

e2e_end_session
e2e_log "passed"
