# Helpers for the scripts that run the game on GNOME's Wayland session as that session starts
# it: mutter or gnome-shell as a Wayland compositor nested in the session's Xvfb, with XWayland
# beside it, which the compositor manages as the window manager of its X11 clients. Keys go to
# the Xvfb display, where the compositor's window takes them; X11 clients are read on XWayland's
# display. Sourced after lib.sh and desktops_lib.sh, with OUTPUT_W and OUTPUT_H set to the size
# of the compositor's output.

GW_ENV=()

# start_gnome_wayland COMPOSITOR: mutter or gnome-shell on the X server, with the private buses
# and runtime directory of desktops_lib.sh. Sets OUTER_DISPLAY (the Xvfb display), and
# GW_X11_DISPLAY and GW_XAUTHORITY (XWayland's display and the key to it). GW_ENV may hold
# NAME=VALUE settings for the compositor's environment.
start_gnome_wayland() {
    local compositor=$1 pid
    desktop_require "$compositor" "$compositor"
    desktop_require Xwayland xwayland
    OUTER_DISPLAY=$DISPLAY
    desktop_buses system
    desktop_runtime
    # XWayland takes the first free display number itself, by the same lock files as Xvfb
    # -displayfd, and the compositor names it in its log. As under GDM, the search starts at
    # :1024, far above the numbers that X servers on a desktop and in tests take.
    RUNNING_UNDER_GDM=1 HOME=$WL_RUNTIME XDG_RUNTIME_DIR=$WL_RUNTIME XDG_CONFIG_HOME=$WL_RUNTIME/config \
        MUTTER_DEBUG_DUMMY_MODE_SPECS=${OUTPUT_W}x$OUTPUT_H env "${GW_ENV[@]}" \
        "$compositor" --nested --wayland --wayland-display="$WL_SOCKET" >"$E2E_TMP/$compositor.log" 2>&1 &
    pid=$!
    E2E_SESSION_PIDS+=($pid)
    GW_X11_DISPLAY= GW_XAUTHORITY=
    for _ in $(seq 600); do
        [[ -z $GW_X11_DISPLAY ]] &&
            GW_X11_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$E2E_TMP/$compositor.log")
        GW_XAUTHORITY=$(find "$WL_RUNTIME" -maxdepth 1 -name '.mutter-Xwaylandauth.*' -print -quit)
        [[ -n $GW_X11_DISPLAY && -n $GW_XAUTHORITY && -S $WL_RUNTIME/$WL_SOCKET ]] && xwayland_managed && break
        if ! kill -0 "$pid" 2>/dev/null; then
            tail -n 20 "$E2E_TMP/$compositor.log" >&2
            desktop_skip "$compositor ended at its start on this machine (its log above)"
        fi
        sleep 0.05
    done
    xwayland_managed || { tail -n 20 "$E2E_TMP/$compositor.log" >&2; e2e_fail "$compositor did not start with XWayland"; }
    if [[ $compositor == gnome-shell ]]; then
        # It starts in the overview.
        sleep 1
        xdotool key Escape
    fi
}

# Whether the compositor has become the window manager of XWayland's display.
xwayland_managed() {
    [[ -n $GW_X11_DISPLAY && -n $GW_XAUTHORITY ]] &&
        DISPLAY=$GW_X11_DISPLAY XAUTHORITY=$GW_XAUTHORITY xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        grep -q 'window id'
}

# start_game_on_gnome_wayland: the game as GNOME's Wayland session starts it: both displays
# named, and no platform chosen for it. Queries of X11 windows go to XWayland's display from now.
start_game_on_gnome_wayland() {
    e2e_new_workdir
    (cd "$E2E_WORK" && exec env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$WL_RUNTIME" XDG_SESSION_TYPE=wayland \
        XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY="$WL_SOCKET" DISPLAY="$GW_X11_DISPLAY" XAUTHORITY="$GW_XAUTHORITY" \
        "${E2E_GAME_ENV[@]}" "$E2E_GAME") >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
    export DISPLAY=$GW_X11_DISPLAY XAUTHORITY=$GW_XAUTHORITY
}

# press KEY...: keys typed on the Xvfb display, where the compositor passes them on to the
# window it has given the keyboard.
press() { DISPLAY=$OUTER_DISPLAY xdotool key --delay 80 "$@"; }
