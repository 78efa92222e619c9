#!/usr/bin/env bash
# When the session ends under it (SIGTERM from a log-off or shutdown), the program ends at once
# with exit code 0: no closing question, nothing saved, also while one of its modal boxes is open.
source "$(dirname "$0")/lib.sh"

e2e_start_session 1024x768

e2e_log "SIGTERM during a game"
e2e_prepare_highscores
e2e_start_and_wait_for_info
e2e_close_info
e2e_geometry "$MAIN"
menu=$((GEO_H - 450))
e2e_capture "$MAIN" before
moves_before=$(e2e_crop_sum before 512 $((16 + menu)) 73 25)
xdotool key alt+s n
for _ in $(seq 30); do
    e2e_capture "$MAIN" after
    [[ $(e2e_crop_sum after 512 $((16 + menu)) 73 25) != "$moves_before" ]] && break
    sleep 0.1
done
[[ $(e2e_crop_sum after 512 $((16 + menu)) 73 25) != "$moves_before" ]] || e2e_fail "no game started"
# A move, so that there is something a careless program might save.
xdotool mousemove --window "$MAIN" 103 $((175 + menu)) click 1 mousemove 1023 767
e2e_snap game-before-sigterm
kill -TERM "$E2E_GAME_PID"
e2e_expect_quiet_end "SIGTERM during a game" "" 1

e2e_log "SIGTERM while the information dialog is open"
e2e_prepare_highscores
e2e_start_and_wait_for_info
kill -TERM "$E2E_GAME_PID"
e2e_expect_quiet_end "SIGTERM over the information dialog" "" 1

e2e_log "SIGTERM while the closing question is open"
e2e_prepare_highscores
e2e_start_and_wait_for_info
e2e_close_info
wmctrl -i -c "$MAIN"
e2e_wait_window '^Bestätigung$'
kill -TERM "$E2E_GAME_PID"
e2e_expect_quiet_end "SIGTERM over the closing question" asking 1
e2e_end_session

e2e_log "passed"
