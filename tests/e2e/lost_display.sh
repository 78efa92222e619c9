#!/usr/bin/env bash
# When the display goes away under the running game, the program ends with exit code 0 and
# without touching the highscore file, as at any other end of the session.
source "$(dirname "$0")/lib.sh"

e2e_start_session 1024x768
e2e_prepare_highscores
e2e_start_and_wait_for_info
e2e_close_info
e2e_log "ending the X server under the game"
e2e_end_pid "${E2E_SESSION_PIDS[0]}"
e2e_expect_quiet_end "a lost display"

e2e_log "passed"
