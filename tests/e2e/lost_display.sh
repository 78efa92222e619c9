#!/usr/bin/env bash
# When the display goes away under the running game, the program ends with exit code 0 and
# without touching the highscore file, as at any other end of the session. Without any display
# to open, it says so in one line and ends with exit code 0 as well.
source "$(dirname "$0")/lib.sh"

# no_display WHAT DISPLAY: runs the game where no window can be opened.
no_display() {
    local what=$1 display=$2 rc=0
    e2e_new_workdir
    if [[ -z $display ]]; then
        (cd "$E2E_WORK" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$E2E_GAME") >"$E2E_TMP/out" 2>"$E2E_TMP/err" || rc=$?
    else
        (cd "$E2E_WORK" && env -u WAYLAND_DISPLAY DISPLAY="$display" timeout 20 "$E2E_GAME") >"$E2E_TMP/out" 2>"$E2E_TMP/err" || rc=$?
    fi
    e2e_expect_eq "$what: exit code" "$rc" 0
    e2e_expect_eq "$what: lines on stderr" "$(wc -l <"$E2E_TMP/err")" 1
    grep -q 'kein Fenster' "$E2E_TMP/err" || e2e_fail "$what: stderr does not say that no window can be opened: $(cat "$E2E_TMP/err")"
    [[ ! -s $E2E_TMP/out ]] || e2e_fail "$what: output on stdout: $(cat "$E2E_TMP/out")"
    [[ ! -e $E2E_WORK/Highscore.hsf ]] || e2e_fail "$what: a Highscore.hsf was created"
}

e2e_log "no DISPLAY at all"
no_display "no DISPLAY" ""
e2e_log "a DISPLAY with no X server behind it"
absent=200
while [[ -e /tmp/.X11-unix/X$absent ]] && ((absent < 300)); do absent=$((absent + 1)); done
no_display "the absent display :$absent" ":$absent"

e2e_start_session 1024x768
e2e_prepare_highscores
e2e_start_and_wait_for_info
e2e_close_info
e2e_log "ending the X server under the game"
e2e_end_pid "${E2E_SESSION_PIDS[0]}"
e2e_expect_quiet_end "a lost display"

e2e_log "passed"
