# Helpers for the scripts that run the game on GNOME's Wayland session: mutter or gnome-shell
# as a Wayland compositor nested in the session's Xvfb, with XWayland beside it, each with a
# private runtime directory, session bus and system bus. Keys and clicks go to the Xvfb display,
# where the compositor's window takes them; X11 clients are read on XWayland's display. Sourced
# after lib.sh, with OUTPUT_W and OUTPUT_H set to the size of the compositor's output.

GW_ENV=()
for tool in mutter Xwayland dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "FAIL: '$tool' is not installed; script/bootstrap installs it" >&2; exit 1; }
done

# start_gnome_wayland COMPOSITOR: mutter or gnome-shell on the X server. Sets OUTER_DISPLAY (the
# Xvfb display), GW_RUNTIME, GW_SOCKET (the Wayland socket), GW_X11_DISPLAY and GW_XAUTHORITY
# (XWayland's display and the key to it), and GW_BUS (the private session bus). GW_ENV may hold
# NAME=VALUE settings for the compositor's environment.
start_gnome_wayland() {
    local compositor=$1
    command -v "$compositor" >/dev/null ||
        e2e_fail "'$compositor' is not installed; script/bootstrap installs it"
    OUTER_DISPLAY=$DISPLAY
    GW_RUNTIME=$(mktemp -d "$E2E_TMP/gnome.XXXXXX")
    chmod 700 "$GW_RUNTIME"
    GW_SOCKET=duzuverezur-$$-$RANDOM
    dbus-daemon --session --nofork --print-address=3 3>"$GW_RUNTIME/session-bus" >/dev/null 2>&1 &
    E2E_SESSION_PIDS+=($!)
    # Both want a system bus (logind, locale): one of their own, on the session bus's rules.
    dbus-daemon --config-file=/usr/share/dbus-1/session.conf --address="unix:path=$GW_RUNTIME/system-bus" \
        --nofork >/dev/null 2>&1 &
    E2E_SESSION_PIDS+=($!)
    for _ in $(seq 100); do
        [[ -s $GW_RUNTIME/session-bus && -S $GW_RUNTIME/system-bus ]] && break
        sleep 0.05
    done
    GW_BUS=$(head -n 1 "$GW_RUNTIME/session-bus")
    [[ -n $GW_BUS && -S $GW_RUNTIME/system-bus ]] || e2e_fail "the compositor's buses did not start"

    # XWayland takes the first free display number itself, by the same lock files as Xvfb
    # -displayfd, and the compositor names it in its log. As under GDM, the search starts at
    # :1024, far above the numbers that X servers on a desktop and in tests take.
    RUNNING_UNDER_GDM=1 HOME=$GW_RUNTIME XDG_RUNTIME_DIR=$GW_RUNTIME DBUS_SESSION_BUS_ADDRESS=$GW_BUS \
        DBUS_SYSTEM_BUS_ADDRESS=unix:path=$GW_RUNTIME/system-bus XDG_CONFIG_HOME=$GW_RUNTIME/config \
        MUTTER_DEBUG_DUMMY_MODE_SPECS=${OUTPUT_W}x$OUTPUT_H env "${GW_ENV[@]}" \
        "$compositor" --nested --wayland --wayland-display="$GW_SOCKET" >"$E2E_TMP/$compositor.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    GW_X11_DISPLAY= GW_XAUTHORITY=
    for _ in $(seq 600); do
        [[ -z $GW_X11_DISPLAY ]] &&
            GW_X11_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$E2E_TMP/$compositor.log")
        GW_XAUTHORITY=$(find "$GW_RUNTIME" -maxdepth 1 -name '.mutter-Xwaylandauth.*' -print -quit)
        if [[ -n $GW_X11_DISPLAY && -n $GW_XAUTHORITY && -S $GW_RUNTIME/$GW_SOCKET ]] &&
            DISPLAY=$GW_X11_DISPLAY XAUTHORITY=$GW_XAUTHORITY xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
            grep -q 'window id'; then
            break
        fi
        kill -0 "${E2E_SESSION_PIDS[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    [[ -n $GW_X11_DISPLAY && -n $GW_XAUTHORITY ]] &&
        DISPLAY=$GW_X11_DISPLAY XAUTHORITY=$GW_XAUTHORITY xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { cat "$E2E_TMP/$compositor.log" >&2; e2e_fail "$compositor did not start with XWayland"; }
    if [[ $compositor == gnome-shell ]]; then
        # It starts in the overview.
        sleep 1
        xdotool key Escape
    fi
}

# start_game_on_gnome_wayland: the game as GNOME's Wayland session starts it: both displays
# named, and no platform chosen for it. Queries of X11 windows go to XWayland's display from now.
start_game_on_gnome_wayland() {
    e2e_new_workdir
    (cd "$E2E_WORK" && exec env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$GW_RUNTIME" DBUS_SESSION_BUS_ADDRESS="$GW_BUS" \
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY="$GW_SOCKET" \
        DISPLAY="$GW_X11_DISPLAY" XAUTHORITY="$GW_XAUTHORITY" "${E2E_GAME_ENV[@]}" "$E2E_GAME") >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
    export DISPLAY=$GW_X11_DISPLAY XAUTHORITY=$GW_XAUTHORITY
}

# press KEY...: keys typed on the Xvfb display, where the compositor passes them on to the
# window it has given the keyboard.
press() { DISPLAY=$OUTER_DISPLAY xdotool key --delay 80 "$@"; }
