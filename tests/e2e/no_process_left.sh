#!/usr/bin/env bash
# A game leaves no process behind. Qt's accessibility bridge and its menu bar look for the
# session bus as the main window is built; where none runs, libdbus would start one on the X
# display for them ("autolaunch": a dbus-launch and a dbus-daemon that live on after the game).
# Nor may the first sound start a sound server where none runs, even where the sound library is
# told to start one on demand. A session bus that does run, named by DBUS_SESSION_BUS_ADDRESS or
# listening in the runtime directory as a systemd user bus does, is still the game's: the screen
# reader reaches the game there.
source "$(dirname "$0")/lib.sh"

# dbus-launch is what libdbus starts: without it the fault would not show here.
for tool in dbus-daemon dbus-send dbus-launch setpriv; do
    command -v "$tool" >/dev/null 2>&1 || e2e_fail "'$tool' is not installed; script/bootstrap installs it"
done

# The sound library never starts a server for root, so a test run as root plays as an
# unprivileged user, as a player does. The game, its session bus and its files are the player's.
PLAYER=()
if ((EUID == 0)); then
    chmod 711 "$E2E_TMP"
    nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if "${nobody[@]}" test -x "$E2E_GAME" -a -x "$E2E_TMP"; then
        PLAYER=("${nobody[@]}")
    else
        e2e_log "nobody cannot run $E2E_GAME: the game runs as root, where no sound server is ever started"
    fi
fi
player_owns() { ((${#PLAYER[@]} == 0)) || chown nobody:nogroup "$@"; }

# The sound library's own settings, as a machine has them where nothing else starts a server.
printf 'autospawn = yes\n' >"$E2E_TMP/client.conf"
chmod 644 "$E2E_TMP/client.conf"
unset PULSE_SERVER  # no sound server is reachable: the runtime directories hold none

# Every process started for one game carries the game's mark in its environment, inherited
# from the game; no other test's processes carry it.
GAMES=0
MARK=
marked_processes() {
    local file pid
    for file in $(grep -lzxF "$MARK" /proc/[0-9]*/environ 2>/dev/null || true); do
        pid=${file#/proc/} pid=${pid%/environ}
        [[ $pid == "$E2E_GAME_PID" ]] && continue
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

# bus_escape PATH: the path as a value in a bus address.
bus_escape() {
    local i c escaped=
    for ((i = 0; i < ${#1}; i++)); do
        c=${1:i:1}
        case $c in
            [-0-9A-Za-z_/.]) escaped+=$c ;;
            *) escaped+=$(printf '%%%02x' "'$c") ;;
        esac
    done
    printf '%s' "$escaped"
}

# start_bus ADDRESS: the player's session bus, listening at ADDRESS; sets BUS to the address it
# reports. It is ended with the session.
start_bus() {
    local addressfile=$E2E_TMP/bus-address.$GAMES
    : >"$addressfile"
    "${PLAYER[@]}" dbus-daemon --session --nofork --nopidfile --address="$1" --print-address=3 \
        3>"$addressfile" >"$E2E_TMP/bus.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    BUS=
    for _ in $(seq 200); do
        BUS=$(head -n 1 "$addressfile")
        [[ -n $BUS ]] && return 0
        kill -0 "${E2E_SESSION_PIDS[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    cat "$E2E_TMP/bus.log" >&2
    e2e_fail "the test's session bus did not start at $1"
}

# bus_peers ADDRESS: the process IDs of the connections to that bus.
bus_peers() {
    local name
    for name in $("${PLAYER[@]}" dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus \
                      /org/freedesktop/DBus org.freedesktop.DBus.ListNames | tr -d '[]'); do
        [[ $name == :* ]] || continue
        "${PLAYER[@]}" dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" \
            2>/dev/null | awk '{print $2}'
    done
}

# runtime_dir NAME: a fresh runtime directory of the player's.
runtime_dir() {
    RUNTIME=$E2E_TMP/$1
    mkdir -m 700 "$RUNTIME"
    player_owns "$RUNTIME"
}

# start_game ENV...: the game as the player, in a fresh working directory, with a home of its
# own and the runtime directory RUNTIME (an empty RUNTIME: none), and the settings ENV. Without
# a runtime directory Qt makes one in the temporary directory, here the working directory.
start_game() {
    e2e_new_workdir
    mkdir "$E2E_WORK/home"
    player_owns "$E2E_WORK" "$E2E_WORK/home"
    (cd "$E2E_WORK" && exec "${PLAYER[@]}" env HOME="$E2E_WORK/home" XDG_RUNTIME_DIR="$RUNTIME" \
        TMPDIR="$E2E_WORK" PULSE_CLIENTCONFIG="$E2E_TMP/client.conf" "$@" "$E2E_GAME") \
        >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
}

# play WHAT [BUS]: one sitting with the settings in GAME_ENV: the main window, a new game (which
# loads the sound library and connects to the sound server), the help, and quitting through
# Spiel > Beenden. With BUS, the game must have connected to that bus. Afterwards nothing
# started for the game may remain.
play() {
    local what=$1 bus=${2:-} tries leftovers
    GAMES=$((GAMES + 1))
    MARK=DUZUVEREZUR_E2E_MARK=$E2E_TMP/$GAMES
    e2e_log "$what"
    start_game "${GAME_ENV[@]}" "$MARK"
    e2e_wait_window '^Duzuverezur V1\.0$'
    MAIN=$E2E_WIN
    e2e_wait_window '^Programminfo$'
    INFO=$E2E_WIN
    if [[ -n $bus ]]; then
        tries=100
        until bus_peers "$bus" | grep -qxF "$E2E_GAME_PID"; do
            ((tries-- > 0)) || e2e_fail "$what: the game is not connected to the session bus"
            sleep 0.05
        done
    fi
    e2e_close_info
    xdotool key alt+s n
    tries=200
    until grep -q libpulse "/proc/$E2E_GAME_PID/maps"; do
        ((tries-- > 0)) || e2e_fail "$what: a new game did not load the sound library"
        sleep 0.05
    done
    # The connection to the sound server is tried before the new game's command returns; the
    # help window, opened by the key after it, shows that it has been.
    xdotool key F1
    e2e_wait_window '^Duzuverezur – Hilfe$'
    xdotool windowactivate --sync "$MAIN"
    e2e_wait_active "$MAIN"
    xdotool key alt+s b
    e2e_wait_window '^Bestätigung$'
    e2e_wait_active "$E2E_WIN"
    xdotool key Return
    e2e_wait_game_exit 10
    tries=100
    while leftovers=$(marked_processes) && [[ -n $leftovers ]]; do
        if ((tries-- == 0)); then
            for pid in $(awk '{print $1}' <<<"$leftovers"); do kill "$pid" 2>/dev/null || true; done
            e2e_fail "$what: processes started for the game outlived it:"$'\n'"$leftovers"
        fi
        sleep 0.05
    done
}

e2e_start_session 1024x768

runtime_dir runtime.1
GAME_ENV=()
play "no session bus: the runtime directory holds none"

RUNTIME=
play "no session bus and no runtime directory"

runtime_dir runtime.3
start_bus "unix:dir=$(bus_escape "$RUNTIME")"
GAME_ENV=("DBUS_SESSION_BUS_ADDRESS=$BUS")
play "a session bus named by DBUS_SESSION_BUS_ADDRESS" "$BUS"

# The user bus of a systemd session, in a runtime directory whose name has to be escaped in a
# bus address.
runtime_dir "run time~4"
start_bus "unix:path=$(bus_escape "$RUNTIME/bus")"
GAME_ENV=()
play "a session bus in the runtime directory, DBUS_SESSION_BUS_ADDRESS unset" "$BUS"

e2e_log "passed"
