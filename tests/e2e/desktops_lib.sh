# Helpers that start the desktops most players run, each in the session's private Xvfb, for the
# scripts that try the game under them. Sourced after lib.sh (and, for the Wayland ones, after
# weston_lib.sh, whose helpers work on any compositor nested in the X server).
#
# Each desktop gets a runtime directory and a private session bus of its own, and GNOME's a
# private system bus too: they see nothing of the caller's. Everything started here is ended
# with the session, by its PID.
#
# A desktop that is installed but cannot start on this machine skips the test with its reason
# (exit code 77, CTest's SKIP_RETURN_CODE). Only the desktop's own start can skip: once it runs,
# every fault is a failure.
#
#   start_mutter_wayland       mutter as a nested Wayland compositor
#   start_gnome_shell_wayland  GNOME Shell as a nested Wayland compositor
#   start_kwin_wayland         KWin as a nested Wayland compositor
#   start_sway                 sway, a tiling Wayland compositor, as a user of its own
#       each sets WL_RUNTIME, WL_SOCKET (for weston_lib.sh's start_game_on_wayland) and
#       WESTON_WIN, the compositor's window on the X server, whose content is its output
#   start_mutter_x11           mutter as the X server's window manager
#   start_gnome_shell_x11      GNOME Shell as the X server's window manager, out of its overview
#   start_kwin_x11             KWin as the X server's window manager, with Breeze's frames
#   start_xfwm4                Xfce's xfwm4 as the X server's window manager
#       each for a session started with E2E_WINDOW_MANAGER=none, ready once it has announced
#       itself on the root window
#   desktop_expect_size_after_full_screen  maximise, F11, Escape, un-maximise: the main window's
#       own size comes back

E2E_SKIP_CODE=77

desktop_skip() {
    echo "SKIP: $*" >&2
    exit "$E2E_SKIP_CODE"
}

desktop_require() {  # COMMAND PACKAGE
    command -v "$1" >/dev/null || e2e_fail "'$1' is not installed; script/bootstrap installs $2"
}

# desktop_buses [system]: a private session bus, and with "system" a private system bus too
# (GNOME's compositors end at once without one); their addresses are exported.
desktop_buses() {
    local addr
    addr=$(mktemp "$E2E_TMP/bus.XXXXXX")
    dbus-daemon --session --nofork --print-address=3 3>"$addr" >/dev/null 2>&1 &
    E2E_SESSION_PIDS+=($!)
    for _ in $(seq 100); do
        [[ -s $addr ]] && break
        sleep 0.05
    done
    [[ -s $addr ]] || e2e_fail "the private session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$addr")
    if [[ ${1:-} == system ]]; then
        local socket
        socket=$(mktemp -u "$E2E_TMP/sysbus.XXXXXX")
        dbus-daemon --config-file=/usr/share/dbus-1/session.conf --address="unix:path=$socket" --nofork \
            >/dev/null 2>&1 &
        E2E_SESSION_PIDS+=($!)
        for _ in $(seq 100); do
            [[ -S $socket ]] && break
            sleep 0.05
        done
        [[ -S $socket ]] || e2e_fail "the private system bus did not start"
        export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$socket
    fi
}

desktop_runtime() {
    WL_RUNTIME=$(mktemp -d "$E2E_TMP/desktop-runtime.XXXXXX")
    chmod 700 "$WL_RUNTIME"
    WL_SOCKET=duzuverezur-$$-$RANDOM
}

# desktop_wait_wayland NAME PID LOG TITLE: waits for the compositor's socket and for its window
# on the X server, whose title begins with TITLE, shown at the output's size (GNOME Shell shows a
# window of another size first, and unmaps it); skips when the compositor ends before that.
desktop_wait_wayland() {
    local name=$1 pid=$2 log=$3 title=$4 win= candidate info
    for _ in $(seq 600); do
        if [[ -S $WL_RUNTIME/$WL_SOCKET ]]; then
            for candidate in $(xwininfo -root -tree 2>/dev/null | grep -F " \"$title" | awk '{print $1}' || true); do
                info=$(xwininfo -id "$candidate" 2>/dev/null || true)
                grep -q 'Map State: IsViewable' <<<"$info" && grep -q "Width: $OUTPUT_W\$" <<<"$info" &&
                    grep -q "Height: $OUTPUT_H\$" <<<"$info" && { win=$candidate; break 2; }
            done
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            tail -n 20 "$log" >&2
            desktop_skip "$name ended at its start on this machine (its log above)"
        fi
        sleep 0.05
    done
    [[ -n $win ]] || { tail -n 20 "$log" >&2; e2e_fail "$name showed no window titled \"$title\" at ${OUTPUT_W}x$OUTPUT_H within 30 s"; }
    WESTON_WIN=$((win))
    desktop_settle "$name"
}

# The compositor's first frames come one by one: wait until its output stays the same.
desktop_settle() { wait_output_settles "$1" 40; }

# The output's size is OUTPUT_W x OUTPUT_H, as for weston.
start_mutter_wayland() {
    desktop_require mutter mutter
    desktop_buses system
    desktop_runtime
    # No Xwayland: it would take an X display number of its own choosing.
    XDG_RUNTIME_DIR=$WL_RUNTIME MUTTER_DEBUG_DUMMY_MODE_SPECS=${OUTPUT_W}x$OUTPUT_H \
        mutter --nested --wayland --no-x11 --wayland-display="$WL_SOCKET" >"$E2E_TMP/mutter.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    desktop_wait_wayland mutter "$!" "$E2E_TMP/mutter.log" 'mutter"'
    PANEL_H=0
}

start_gnome_shell_wayland() {
    desktop_require gnome-shell gnome-shell
    desktop_buses system
    desktop_runtime
    XDG_RUNTIME_DIR=$WL_RUNTIME MUTTER_DEBUG_DUMMY_MODE_SPECS=${OUTPUT_W}x$OUTPUT_H \
        gnome-shell --nested --wayland --no-x11 --wayland-display="$WL_SOCKET" >"$E2E_TMP/gnome-shell.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    desktop_wait_wayland "GNOME Shell" "$!" "$E2E_TMP/gnome-shell.log" 'gnome-shell"'
    # It starts in the overview; Escape leaves it for the desktop.
    xdotool mousemove --window "$WESTON_WIN" $((OUTPUT_W / 2)) $((OUTPUT_H / 2)) key Escape
    desktop_settle "GNOME Shell"
    PANEL_H=40
}

start_kwin_wayland() {
    desktop_require kwin_wayland kwin-wayland
    desktop_buses
    desktop_runtime
    # Debian's binary carries a file capability that a container may refuse to execute; a copy
    # carries none.
    cp /usr/bin/kwin_wayland "$E2E_TMP/kwin_wayland"
    XDG_RUNTIME_DIR=$WL_RUNTIME "$E2E_TMP/kwin_wayland" --x11-display "$DISPLAY" --socket "$WL_SOCKET" \
        --width "$OUTPUT_W" --height "$OUTPUT_H" --no-lockscreen --no-global-shortcuts \
        >"$E2E_TMP/kwin_wayland.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    desktop_wait_wayland "KWin (Wayland)" "$!" "$E2E_TMP/kwin_wayland.log" "KDE Wayland Compositor"
    PANEL_H=0
}

# sway as a user of its own (it refuses to run as root), with a runtime directory of that user.
start_sway() {
    desktop_require sway sway
    desktop_require setpriv util-linux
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
    # Its window has a visual that a read of the window itself refuses: its output is read off
    # the root window, where the window lies at the top left.
    SHOT_FROM_ROOT=1
    PANEL_H=0  # no bar
    desktop_settle sway
}

# --- The desktops' window managers on the session's X server (started with E2E_WINDOW_MANAGER=none)

# desktop_wait_x11 NAME PID LOG: waits until the window manager started as PID has taken over the
# X server: it has announced itself (_NET_SUPPORTING_WM_CHECK) and what it supports
# (_NET_ACTIVE_WINDOW among it), and answers requests; skips when it ends before that.
desktop_wait_x11() {
    local name=$1 pid=$2 log=$3 announced=false
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && { announced=true; break; }
        desktop_x11_running "$name" "$pid" "$log"
        sleep 0.05
    done
    $announced || { tail -n 20 "$log" >&2; e2e_fail "$name did not take over display $DISPLAY within 30 s"; }
    # It announces itself before it has taken over the windows already there, and a window
    # mapped meanwhile may be taken for one of those and never be given the keyboard (mutter,
    # xfwm4). It has started once its event loop answers requests: to show the desktop, and to
    # stop showing it.
    local state
    for state in 1 0; do
        wmctrl -k "$( ((state)) && echo on || echo off)"
        for _ in $(seq 600); do
            xprop -root _NET_SHOWING_DESKTOP 2>/dev/null | grep -q "= $state\$" && continue 2
            desktop_x11_running "$name" "$pid" "$log"
            sleep 0.05
        done
        e2e_fail "$name did not answer a request to show the desktop within 30 s"
    done
}

# desktop_x11_running NAME PID LOG: skips when the window manager has ended, still at its start.
desktop_x11_running() {
    kill -0 "$2" 2>/dev/null && return 0
    tail -n 20 "$3" >&2
    desktop_skip "$1 ended at its start on this machine (its log above)"
}

# KWin, with Breeze's frames.
start_kwin_x11() {
    desktop_require kwin_x11 kwin-x11
    # Plasma 5 ships them as org.kde.kdecoration2/breezedecoration.so, Plasma 6 as
    # org.kde.kdecoration3/org.kde.breeze.so.
    [[ -n $(find /usr/lib \( -path '*/org.kde.kdecoration[23]/breezedecoration.so' \
        -o -path '*/org.kde.kdecoration[23]/org.kde.breeze.so' \) -print -quit) ]] ||
        e2e_fail "Breeze's frames are not installed; script/bootstrap installs breeze"
    desktop_buses
    desktop_runtime
    XDG_RUNTIME_DIR=$WL_RUNTIME kwin_x11 --replace >"$E2E_TMP/kwin_x11.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    desktop_wait_x11 "KWin (X11)" "$!" "$E2E_TMP/kwin_x11.log"
    # Its compositing and its effects come up a moment later.
    sleep 1
}

start_mutter_x11() {
    desktop_require mutter mutter
    desktop_buses system
    desktop_runtime
    XDG_RUNTIME_DIR=$WL_RUNTIME mutter --x11 --replace >"$E2E_TMP/mutter.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    desktop_wait_x11 "mutter (X11)" "$!" "$E2E_TMP/mutter.log"
}

start_gnome_shell_x11() {
    desktop_require gnome-shell gnome-shell
    desktop_buses system
    desktop_runtime
    XDG_RUNTIME_DIR=$WL_RUNTIME gnome-shell --x11 --replace >"$E2E_TMP/gnome-shell.log" 2>&1 &
    local pid=$!
    E2E_SESSION_PIDS+=($pid)
    desktop_wait_x11 "GNOME Shell (X11)" "$pid" "$E2E_TMP/gnome-shell.log"
    # It starts in the overview; Escape leaves it for the desktop. The shell tells on its bus
    # whether the overview shows, until its hiding has ended. An Escape while its start-up
    # animation still runs is lost: it is pressed again then.
    desktop_wait_overview "$pid" true 300 || e2e_fail "GNOME Shell (X11) never showed its overview"
    for _ in $(seq 10); do
        xdotool key Escape
        desktop_wait_overview "$pid" false 20 && return 0
    done
    e2e_fail "GNOME Shell (X11) did not leave its overview on Escape"
}

# desktop_wait_overview PID true|false TRIES: waits for GNOME Shell's overview to show or to go,
# looking TRIES times, once every 0.1 s; skips when the shell ends meanwhile, still at its start.
desktop_wait_overview() {
    for _ in $(seq "$3"); do
        dbus-send --session --print-reply=literal --dest=org.gnome.Shell /org/gnome/Shell \
            org.freedesktop.DBus.Properties.Get string:org.gnome.Shell string:OverviewActive 2>/dev/null |
            grep -q "boolean $2" && return 0
        if ! kill -0 "$1" 2>/dev/null; then
            tail -n 20 "$E2E_TMP/gnome-shell.log" >&2
            desktop_skip "GNOME Shell (X11) ended at its start on this machine (its log above)"
        fi
        sleep 0.1
    done
    return 1
}

start_xfwm4() {
    desktop_require xfwm4 xfwm4
    desktop_buses
    desktop_runtime
    XDG_RUNTIME_DIR=$WL_RUNTIME xfwm4 --compositor=off >"$E2E_TMP/xfwm4.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    desktop_wait_x11 xfwm4 "$!" "$E2E_TMP/xfwm4.log"
}

# --- Checks on the game's windows under a desktop's window manager

# desktop_wait_main SIZE STATES WHAT: waits until the main window's own area is SIZE (WxH, or "large":
# wider than 600) and the window manager's _NET_WM_STATE holds exactly the STATES of
# MAXIMIZED_HORZ, MAXIMIZED_VERT and FULLSCREEN (sorted, space-separated; "" for none).
# The window manager sets the size and the state one after the other.
desktop_wait_main() {
    local size states
    for _ in $(seq 100); do
        e2e_geometry "$MAIN"
        size=${GEO_W}x$GEO_H
        states=$(xprop -id "$MAIN" _NET_WM_STATE | { grep -o 'MAXIMIZED_HORZ\|MAXIMIZED_VERT\|FULLSCREEN' || true; } |
            LC_ALL=C sort | xargs)
        [[ $1 == large ]] && ((GEO_W > 600)) && size=large
        [[ $size == "$1" && $states == "$2" ]] && return 0
        sleep 0.05
    done
    e2e_fail "$3: the main window is ${GEO_W}x$GEO_H+$GEO_X+$GEO_Y, states \"$states\"; expected $1, states \"$2\""
}

# desktop_expect_size_after_full_screen FULL_W FULL_H KEY_COMMAND...: the main window (MAIN), at
# rest and active, maximised, made full screen by F11 (FULL_W x FULL_H) and back by Escape, is
# still maximised, and un-maximised it has its own size again, where it stood. KEY_COMMAND, with
# a key name after it, presses the key.
desktop_expect_size_after_full_screen() {
    local full=${1}x$2 normal place maximised
    shift 2
    e2e_log "maximised, full screen by F11 and back by Escape, then un-maximised: the main window's own size again"
    e2e_geometry "$MAIN"
    normal=${GEO_W}x$GEO_H place=$GEO_X,$GEO_Y
    wmctrl -i -r "$MAIN" -b add,maximized_vert,maximized_horz
    desktop_wait_main large "MAXIMIZED_HORZ MAXIMIZED_VERT" "maximised"
    maximised=${GEO_W}x$GEO_H
    "$@" F11
    desktop_wait_main "$full" "FULLSCREEN MAXIMIZED_HORZ MAXIMIZED_VERT" "F11 on the maximised window"
    "$@" Escape
    desktop_wait_main "$maximised" "MAXIMIZED_HORZ MAXIMIZED_VERT" "Escape in full screen"
    wmctrl -i -r "$MAIN" -b remove,maximized_vert,maximized_horz
    desktop_wait_main "$normal" "" "un-maximised after full screen"
    e2e_expect_eq "the place of the un-maximised main window" "$GEO_X,$GEO_Y" "$place"
    e2e_log "$normal, maximised $maximised, full screen $full, un-maximised ${GEO_W}x$GEO_H"
}
