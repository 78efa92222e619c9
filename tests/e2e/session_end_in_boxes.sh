#!/usr/bin/env bash
# The session ends while one of the boxes at the end of a game is open: the game-over message,
# the highscore entry's name box, or its "übernehmen?" question. The program is gone within a
# second, with exit code 0, without the closing question, and the highscore file holds nothing
# the player did not confirm.
#
# To reach those boxes, the game must end with points that enter the table. It runs with its
# clock stopped (libfaketime) at a time of day that deals a solved cell in the lower half of the
# board (found by the second argument, presolved_deal_time); exchanging slots 212 and 224 until
# each of the five rounds is lost leaves that cell solved, and its points place above "Emil".
source "$(dirname "$0")/lib.sh"

e2e_stop_clock_at_a_presolved_deal "${2:-}"

# A table whose last entry any points beat.
highscores=("Anna 900" "Bert 700" "Carla 500" "Dora 300" "Emil 1")

# Starts the game and plays it to its end; the game-over message is then open as BOX.
play_to_game_over() {
    e2e_prepare_highscores "${highscores[@]}"
    e2e_start_and_wait_for_info
    e2e_close_info
    e2e_geometry "$MAIN"
    local menu=$((GEO_H - 450)) round
    xdotool key alt+s n
    for round in 1 2 3 4 5; do
        # Slot 212 trades with 224, one move each time; a round is 70 moves at Leicht. Should
        # a click get lost, single clicks make up for it; a click more goes to a blocked window.
        xdotool mousemove --window "$MAIN" 103 $((175 + menu)) click --repeat 70 --delay 10 1
        local tries=40
        while [[ -z $(e2e_find_window '^Information$') ]] && ((tries-- > 0)); do
            e2e_game_running || e2e_fail "the game ended during round $round"
            sleep 0.1
            [[ -n $(e2e_find_window '^Information$') ]] && break
            xdotool mousemove --window "$MAIN" 103 $((175 + menu)) click 1
        done
        e2e_wait_window '^Information$'
        BOX=$E2E_WIN
        ((round < 5)) || break
        e2e_wait_active "$BOX"
        xdotool key Return
        e2e_wait_no_window '^Information$'
    done
    local message
    message=$(e2e_box_text "$BOX" "Leider haben Sie dieses Spiel")
    # 25 for the cell of the first deal; a later deal may bring solved cells of its own.
    [[ $message =~ ^"Leider haben Sie dieses Spiel verloren. Sie haben insgesamt "[1-9][0-9]*" Punkte erspielt."$ ]] ||
        e2e_fail "the game-over message says \"$message\""
    e2e_snap game-over
}

# end_session_now SIGNAL WHAT [asking]: ends the session with the signal; the game must be gone
# within a second.
end_session_now() {
    kill -"$1" "$E2E_GAME_PID"
    e2e_expect_quiet_end "$2" "${3:-}" 1
}

e2e_start_session 1024x768

e2e_log "SIGTERM while the highscore name box is open"
play_to_game_over
xdotool key Return
e2e_wait_window '^Highscoreeintrag$'
e2e_wait_active "$E2E_WIN"
xdotool type 'Zoe'
e2e_snap name-box
end_session_now TERM "SIGTERM over the name box"

e2e_log "SIGHUP while its question is open"
play_to_game_over
xdotool key Return
e2e_wait_window '^Highscoreeintrag$'
e2e_wait_active "$E2E_WIN"
xdotool type 'Zoe'
xdotool key Return
e2e_wait_window '^Bestätigung$'
e2e_expect_eq "the question" "$(e2e_box_text "$E2E_WIN" '"Zoe"')" '"Zoe" übernehmen?'
e2e_snap question
end_session_now HUP "SIGHUP over the question" asking

e2e_log "SIGINT while the game-over message is open"
play_to_game_over
end_session_now INT "SIGINT over the game-over message"
e2e_end_session

e2e_log "passed"
