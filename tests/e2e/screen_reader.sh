#!/usr/bin/env bash
# The game through a screen reader's eyes and hands, over AT-SPI on a session bus of the test's
# own: the information dialog is closed and a game started through their actions, every slot
# says where it lies and which pictogram it shows, a slot's press action makes the move, and
# the counter reads the moves that are left. The pictures the window only keeps hidden are not
# there for the screen reader at all. screen_reader.py is the screen reader's side.
source "$(dirname "$0")/lib.sh"

# Debian's python3-pyatspi is for Debian's own Python, whatever else comes first on the PATH.
PYTHON=/usr/bin/python3
for tool in dbus-daemon "$PYTHON" /usr/libexec/at-spi-bus-launcher; do
    [[ -x $(command -v "$tool") ]] || e2e_fail "'$tool' is not installed; script/bootstrap installs it"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || e2e_fail "pyatspi is not installed; script/bootstrap installs python3-pyatspi"

# The accessibility bus and its registry are started by the session bus when first asked for,
# and outlive it for a moment. They carry this mark in their environment, from the bus, and
# are ended by their PIDs with the test.
MARK="DUZUVEREZUR_SCREEN_READER_TEST=$E2E_TMP"
end_services() {
    local file pid
    [[ -n ${BUS_PID:-} ]] && e2e_end_pid "$BUS_PID"
    for file in $(grep -lzxF "$MARK" /proc/[0-9]*/environ 2>/dev/null || true); do
        pid=${file#/proc/} pid=${pid%/environ}
        e2e_end_pid "$pid"
    done
}
trap 'e2e_end_session; end_services; e2e_cleanup' EXIT

e2e_start_session 1024x768

runtime=$(mktemp -d "$E2E_TMP/bus-runtime.XXXXXX")
chmod 700 "$runtime"
env "$MARK" XDG_RUNTIME_DIR="$runtime" dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$E2E_TMP/bus-address" >"$E2E_TMP/bus.log" 2>&1 &
BUS_PID=$!
for _ in $(seq 200); do
    [[ -s $E2E_TMP/bus-address ]] && break
    kill -0 "$BUS_PID" 2>/dev/null || break
    sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus-address")
[[ -n $DBUS_SESSION_BUS_ADDRESS ]] || { cat "$E2E_TMP/bus.log" >&2; e2e_fail "the test's session bus did not start"; }

E2E_GAME_ENV=(QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
e2e_start_and_wait_for_info
e2e_log "the screen reader takes over"
# Bounded as a whole: each step polls with a deadline of its own.
timeout 100 "$PYTHON" "$(dirname "$0")/screen_reader.py" "$E2E_GAME_PID" ||
    e2e_fail "the screen reader's side failed (exit code $?)"
e2e_log "passed"
