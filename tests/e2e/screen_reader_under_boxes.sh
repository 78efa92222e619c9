#!/usr/bin/env bash
# A screen reader's actions reach nothing behind a box: under each box the game shows (the
# program information at start and during a game, the closing question, the difficulty
# question, a round's and the game's message, the name entry and its question, the highscore
# table, and the error box of a damaged highscore file) the board's actions, every menu item
# and the counters' actions, all over AT-SPI, change no counter, no board picture's name and no
# menu mark, and open no window. screen_reader_under_boxes.py is the screen reader's side.
#
# The game ends with points that enter the table, so that the name entry opens: its clock is
# stopped (libfaketime) at a time of day that deals a solved cell in the lower half of the
# board (the second argument, presolved_deal_time), and slot 212 trades with 224, far from it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_reader_lib.sh"

e2e_stop_clock_at_a_presolved_deal "${2:-}"
e2e_start_session 1024x768
sr_start_bus
e2e_prepare_highscores "Anna 900" "Bert 700" "Carla 500" "Dora 300" "Emil 1"
e2e_start_and_wait_for_info
e2e_log "the screen reader takes over"
# Bounded as a whole: each step polls with a deadline of its own.
timeout 200 "$PYTHON" "$(dirname "$0")/screen_reader_under_boxes.py" "$E2E_GAME_PID" "$MAIN" "$E2E_WORK" ||
    e2e_fail "the screen reader's side failed (exit code $?)"
e2e_log "passed"
