#!/usr/bin/env bash
# The game through a screen reader's eyes and hands, over AT-SPI on a session bus of the test's
# own: the information dialog is closed and a game started through their actions, every slot
# says where it lies and which pictogram it shows, a slot's press action makes the move, and
# the counter reads the moves that are left. The pictures the window only keeps hidden are not
# there for the screen reader at all. screen_reader.py is the screen reader's side.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_reader_lib.sh"

e2e_start_session 1024x768
sr_start_bus
e2e_start_and_wait_for_info
e2e_log "the screen reader takes over"
# Bounded as a whole: each step polls with a deadline of its own.
timeout 100 "$PYTHON" "$(dirname "$0")/screen_reader.py" "$E2E_GAME_PID" ||
    e2e_fail "the screen reader's side failed (exit code $?)"
e2e_log "passed"
