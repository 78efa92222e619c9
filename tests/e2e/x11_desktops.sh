#!/usr/bin/env bash
# On the X11 desktops most players run (E2E_DESKTOP: mutter-x11, gnome-shell-x11, kwin-x11 or
# xfwm4, each the window manager of the session's Xvfb, 1920 × 1080): dialogs and boxes are
# offered no maximising, nor minimising where the window manager lets a window refuse it; a box
# that it minimises all the same comes back as soon as the player clicks or activates the main
# window, and then answers its keys; after a click on the blocked main window, Escape, Return
# and an access key answer the open box, and once it has closed F2 and F1 reach the main window
# at once, three times running; the help window opens beside the main window and on the screen;
# maximised, then full screen by F11 and back by Escape, the main window is still maximised, and
# un-maximised it has its own size again, where it stood; and Xft.dpi 144 shows the game at 1.5, the help window still on the screen.
# Some window managers (KWin) keep the main window active after such a click: the keys reach the
# box through the toolkit, not through the X server's focus.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktops_lib.sh"

SCREEN_W=1920 SCREEN_H=1080

# click_main_beside WINDOW: a click on the main window, at its left or right edge beside the box.
click_main_beside() {
    e2e_geometry "$MAIN"
    local mx=$GEO_X my=$GEO_Y mw=$GEO_W mh=$GEO_H
    e2e_geometry "$1"
    local x=$((mx + 20))
    ((x >= GEO_X - 10)) && x=$((mx + mw - 20))
    xdotool mousemove $((x)) $((my + mh - 40)) click 1
    # Until the window manager has activated the main window (or the box again, as others do).
    for _ in $(seq 60); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$MAIN" ]] && break
        sleep 0.05
    done
    player_pause
}

# The player's hand goes from the mouse to the keys, or the eyes from the box to the board. Not a
# wait for an event: the keys must work at a player's pace too, after the toolkit has given up
# waiting for a focus event once it has lost one (400 ms).
player_pause() { sleep 0.6; }

# expect_box_actions WINDOW WHAT: the window manager offers the box no maximising (its
# _NET_WM_ALLOWED_ACTIONS), and no minimising either, but under KWin, which offers minimise on
# every window that takes the keyboard, whatever the window asks.
expect_box_actions() {
    local actions forbidden=(MAXIMIZE_HORZ MAXIMIZE_VERT)
    [[ $E2E_DESKTOP == kwin-x11 ]] || forbidden+=(MINIMIZE)
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_MOVE* ]] || e2e_fail "$2: no allowed actions announced: $actions"
    for action in "${forbidden[@]}"; do
        [[ $actions != *"_NET_WM_ACTION_$action"* ]] || e2e_fail "$2: $E2E_DESKTOP offers $action: $actions"
    done
}

viewable() { xwininfo -id "$1" | grep -q 'IsViewable'; }
# minimised WINDOW: asks the window manager to minimise the window, as its title bar, a key or the
# taskbar would, and tells whether it did (WM_STATE Iconic), even where the game has brought the
# window back at once. A window manager that refuses says nothing: slack for a busy machine.
minimised() {
    local spy spy_pid iconic=1
    spy=$(mktemp "$E2E_TMP/wm-state.XXXXXX")
    xprop -spy -id "$1" WM_STATE >"$spy" 2>&1 &
    spy_pid=$!
    for _ in $(seq 100); do
        grep -q 'window state' "$spy" && break
        sleep 0.02
    done
    xdotool windowminimize "$1"
    for _ in $(seq 40); do
        grep -q 'window state: Iconic' "$spy" && { iconic=0; break; }
        sleep 0.05
    done
    e2e_end_pid "$spy_pid"
    return $iconic
}

# minimise_and_recall WINDOW BOX HOW: asks the window manager to minimise WINDOW (the box BOX or
# the main window it blocks); where it does, the box must be back and active after HOW: "click"
# on the main window, or "activate" it as a taskbar does (_NET_ACTIVE_WINDOW).
minimise_and_recall() {
    local win=$1 box=$2 how=$3 title
    title=$(xdotool getwindowname "$win")
    if ! minimised "$win"; then
        e2e_log "$E2E_DESKTOP refuses to minimise \"$title\""
        return 0
    fi
    e2e_log "$E2E_DESKTOP minimised \"$title\"; the main window is ${how%e}ed"
    e2e_snap "minimised-$how"
    case $how in
        click) xdotool mousemove --window "$MAIN" 40 300 click 1 ;;
        activate) xdotool windowactivate "$MAIN" ;;
    esac
    for _ in $(seq 100); do
        viewable "$box" && viewable "$MAIN" && break
        sleep 0.05
    done
    viewable "$MAIN" || e2e_fail "the minimised \"$title\": the main window did not come back when ${how%e}ed"
    viewable "$box" || e2e_fail "the minimised \"$title\": the box did not come back when the main window was ${how%e}ed"
    # Until the window manager has activated the box; after a click it may keep the main window
    # active instead (KWin), and the keys must reach the box all the same.
    local active=
    for _ in $(seq 100); do
        active=$(xdotool getactivewindow 2>/dev/null || true)
        [[ $active == "$box" ]] && return 0
        [[ $how == click && $active == "$MAIN" ]] && break
        sleep 0.05
    done
    [[ $how == click && $active == "$MAIN" ]] ||
        e2e_fail "the minimised \"$title\": the box did not become active when the main window was ${how%e}ed"
    player_pause
}

# expect_help_beside WHERE: once both have come to rest, the help window's frame (FRAME_L, FRAME_T,
# FRAME_R, FRAME_B) lies right of the main window's (MAIN_R, MAIN_T) and wholly on the screen.
expect_help_beside() {
    e2e_settled_frame "$MAIN"
    MAIN_R=$FRAME_R MAIN_T=$FRAME_T
    e2e_settled_frame "$HELP"
    e2e_snap "help-$1"
    ((FRAME_L > MAIN_R)) || e2e_fail "$1 the help window's frame starts at $FRAME_L, over the main window's (up to $MAIN_R)"
    ((FRAME_L >= 0 && FRAME_T >= 0 && FRAME_R < SCREEN_W && FRAME_B < SCREEN_H)) ||
        e2e_fail "$1 the help window's frame ($FRAME_L,$FRAME_T to $FRAME_R,$FRAME_B) runs off the screen"
}

E2E_DESKTOP=${E2E_DESKTOP:-kwin-x11}
E2E_WINDOW_MANAGER=none
e2e_start_session ${SCREEN_W}x$SCREEN_H
case $E2E_DESKTOP in
    mutter-x11) start_mutter_x11 ;;
    gnome-shell-x11) start_gnome_shell_x11 ;;
    kwin-x11) start_kwin_x11 ;;
    xfwm4) start_xfwm4 ;;
    *) e2e_fail "no such desktop: $E2E_DESKTOP" ;;
esac
e2e_start_and_wait_for_info
e2e_wait_active "$INFO"
e2e_snap info
expect_box_actions "$INFO" "the information dialog"

round=0
for key in Escape Return Escape; do
    round=$((round + 1))
    e2e_log "round $round: a click on the main window, $key on the information dialog, then F2"
    e2e_wait_active "$INFO"
    click_main_beside "$INFO"
    xdotool key "$key"
    e2e_wait_no_window '^Programminfo$'
    # The first time at once, then at a player's pace.
    ((round == 1)) || player_pause
    xdotool key F2
    e2e_wait_window '^Programminfo$' 10
    INFO=$E2E_WIN
done

e2e_log "a minimised information dialog comes back when the main window is clicked or activated"
e2e_wait_active "$INFO"
minimise_and_recall "$INFO" "$INFO" click
xdotool key Escape
e2e_wait_no_window '^Programminfo$'
xdotool key F2
e2e_wait_window '^Programminfo$' 10
INFO=$E2E_WIN
e2e_wait_active "$INFO"
minimise_and_recall "$INFO" "$INFO" activate
xdotool key Return
e2e_wait_no_window '^Programminfo$'

e2e_log "the closing question: minimised, it comes back; a click on the main window, No by its access key, then F1"
e2e_wait_active "$MAIN"
xdotool key ctrl+q
e2e_wait_window '^Bestätigung$'
ASK=$E2E_WIN
e2e_wait_active "$ASK"
e2e_snap closing-question
expect_box_actions "$ASK" "the closing question"
minimise_and_recall "$ASK" "$ASK" activate
minimise_and_recall "$MAIN" "$ASK" activate
click_main_beside "$ASK"
xdotool key alt+n
e2e_wait_no_window '^Bestätigung$'
player_pause
xdotool key F1
e2e_wait_window '^Duzuverezur – Hilfe$' 10
HELP=$E2E_WIN

e2e_log "the help window opens beside the main window, on the screen"
expect_help_beside "at 1"
e2e_expect_eq "the help window's frame left and top" "$FRAME_L,$FRAME_T" "$((MAIN_R + 1 + 8)),$MAIN_T"
e2e_wait_active "$HELP"
xdotool key Escape
e2e_wait_no_window '^Duzuverezur – Hilfe$'

e2e_wait_active "$MAIN"
desktop_expect_size_after_full_screen "$SCREEN_W" "$SCREEN_H" xdotool key

e2e_log "Yes to the closing question ends the game"
e2e_wait_active "$MAIN"
xdotool key ctrl+q
e2e_wait_window '^Bestätigung$'
e2e_wait_active "$E2E_WIN"
xdotool key Return
e2e_wait_game_exit 5
e2e_expect_eq "exit code after quitting" "$E2E_EXIT_CODE" 0

e2e_log "Xft.dpi 144 shows the game at 1.5, and the help window beside the main window, on the screen"
e2e_expect_desktop_scale 144 150 "under $E2E_DESKTOP"
e2e_wait_active "$MAIN"
xdotool key F1
e2e_wait_window '^Duzuverezur – Hilfe$' 10
HELP=$E2E_WIN
expect_help_beside "at 1.5"

e2e_end_session
e2e_log "passed"
