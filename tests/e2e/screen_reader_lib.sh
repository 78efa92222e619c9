# The screen reader's side of the end-to-end tests: a session bus of the test's own, with the
# accessibility bus it starts. Sourced after lib.sh, not run.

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

# sr_start_bus: the session bus, named in DBUS_SESSION_BUS_ADDRESS for the game and the screen
# reader; the game is to be started with accessibility on (E2E_GAME_ENV).
sr_start_bus() {
    local runtime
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
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    [[ -n $DBUS_SESSION_BUS_ADDRESS ]] || { cat "$E2E_TMP/bus.log" >&2; e2e_fail "the test's session bus did not start"; }
    E2E_GAME_ENV+=(QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
}
