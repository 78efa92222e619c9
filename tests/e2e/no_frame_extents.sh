#!/usr/bin/env bash
# Under a window manager that cannot announce its frames before a window is mapped (twm knows no
# _NET_REQUEST_FRAME_EXTENTS), the game never waits for an answer: its main thread does not
# sleep while it starts, opens the information dialog and the closing question, and closes.
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || e2e_fail "'strace' is not installed; script/bootstrap installs it"

E2E_WINDOW_MANAGER=twm e2e_start_session 1024x768
trace=$E2E_TMP/sleeps.trace
# The game runs under strace, which notes every sleep of every thread.
E2E_GAME_REAL=$E2E_GAME
E2E_GAME=$E2E_TMP/traced-game
printf '#!/bin/sh\nexec strace -f -qq -o %q -e trace=nanosleep,clock_nanosleep %q\n' "$trace" "$E2E_GAME_REAL" >"$E2E_GAME"
chmod +x "$E2E_GAME"
e2e_start_game
STRACE_PID=$E2E_GAME_PID
E2E_SESSION_PIDS+=("$STRACE_PID")
for _ in $(seq 200); do
    E2E_GAME_PID=$(pgrep -P "$STRACE_PID" -x duzuverezur || true)
    [[ -n $E2E_GAME_PID ]] && break
    sleep 0.05
done
[[ -n $E2E_GAME_PID ]] || e2e_fail "the traced game did not start"

e2e_wait_window '^Duzuverezur V1.0$'
MAIN=$E2E_WIN
e2e_wait_window '^Programminfo$'
INFO=$E2E_WIN
e2e_log "the main window and the information dialog are up under twm"
# twm gives the keyboard to the window under the pointer.
xdotool mousemove --window "$INFO" 196 424 click 1
e2e_wait_no_window '^Programminfo$'
xdotool mousemove --window "$MAIN" 300 300 key alt+s b
e2e_wait_window '^Bestätigung$'
e2e_log "the closing question is up"
xdotool mousemove --window "$E2E_WIN" 20 20 key Return
for _ in $(seq 400); do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$E2E_GAME_PID" 2>/dev/null && e2e_fail "the game still runs after the closing question was answered"
# strace has written all its notes once it has ended too.
e2e_end_pid "$STRACE_PID"
GAME_PID=$E2E_GAME_PID
E2E_GAME_PID=

# strace names each line by the thread that made the call; the main thread's is the process's.
main_sleeps=$(grep -cE "^$GAME_PID +(clock_)?nanosleep" "$trace" || true)
((main_sleeps == 0)) || e2e_fail "the main thread slept $main_sleeps times: $(grep -E "^$GAME_PID +(clock_)?nanosleep" "$trace" | head -3)"
e2e_log "passed"
