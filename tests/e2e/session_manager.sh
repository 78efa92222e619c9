#!/usr/bin/env bash
# The session manager logs the game off, through the X session management protocol with a
# session manager of the test's own (the third argument, session_manager_stub). A log-off that
# is cancelled changes nothing: the next close still asks. A log-off that goes through ends the
# program within a second, with exit code 0, without the closing question, whether a box is
# open or not, and leaves the highscore file as it was.
source "$(dirname "$0")/lib.sh"

stub=${3:-}
[[ -x $stub ]] || e2e_fail "usage: $0 path/to/duzuverezur path/to/presolved_deal_time path/to/session_manager_stub"

# start_session_manager: the stub, fed commands through a FIFO kept open on descriptor 5.
start_session_manager() {
    mkfifo "$E2E_TMP/sm.in"
    "$stub" <"$E2E_TMP/sm.in" >"$E2E_TMP/sm.out" 2>"$E2E_TMP/sm.err" &
    E2E_SESSION_PIDS+=($!)
    exec 5>"$E2E_TMP/sm.in"
    wait_for_session_manager '^address '
    E2E_GAME_ENV=("SESSION_MANAGER=$(sed -n 's/^address //p' "$E2E_TMP/sm.out")")
}

# wait_for_session_manager REGEX: waits until the stub has reported a line that matches, once
# more than the COUNT of such lines seen before (default 0).
wait_for_session_manager() {
    local pattern=$1 count=${2:-0}
    for _ in $(seq 100); do
        (($(grep -c -E "$pattern" "$E2E_TMP/sm.out" || true) > count)) && return 0
        sleep 0.05
    done
    cat "$E2E_TMP/sm.err" >&2
    e2e_fail "the session manager did not report /$pattern/; it reported: $(tr '\n' '|' <"$E2E_TMP/sm.out")"
}

e2e_start_session 1024x768
start_session_manager

e2e_log "a cancelled log-off, then closing: the question still comes"
e2e_prepare_highscores
e2e_start_and_wait_for_info
wait_for_session_manager '^registered$'
e2e_close_info
echo logoff-cancel >&5
wait_for_session_manager '^cancelled$'
e2e_game_running || e2e_fail "the game ended on a cancelled log-off"
wmctrl -i -c "$MAIN"
e2e_wait_window '^Bestätigung$'
e2e_snap question-after-cancelled-logoff
xdotool key Escape
e2e_wait_no_window '^Bestätigung$'
e2e_game_running || e2e_fail "the game ended although the closing question was answered with Escape"

e2e_log "a log-off while the closing question is open"
wmctrl -i -c "$MAIN"
e2e_wait_window '^Bestätigung$'
echo logoff >&5
wait_for_session_manager '^died$'
e2e_expect_quiet_end "a log-off over the closing question" asking 1

e2e_log "a log-off during a game"
e2e_prepare_highscores
e2e_start_and_wait_for_info
wait_for_session_manager '^registered$' 1
e2e_close_info
xdotool key alt+s n
echo logoff >&5
wait_for_session_manager '^died$' 1
e2e_expect_quiet_end "a log-off during a game" "" 1
e2e_end_session

e2e_log "passed"
