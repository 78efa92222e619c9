#!/usr/bin/env bash
# A screen narrower than 800 or lower than 600 pixels is refused with an error box before the
# main window ever shows; the program then ends with exit code 0 and has written nothing.
# A screen of exactly 800 x 600 is accepted.
source "$(dirname "$0")/lib.sh"

refusal_text='Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 Pixel.'

expect_refusal() {
    local size=$1
    e2e_log "screen $size: expecting the refusal"
    e2e_start_session "$size"
    e2e_new_workdir
    e2e_start_game

    e2e_wait_window '^Fehler$'
    local box=$E2E_WIN
    e2e_snap "refusal-$size"
    [[ -z $(e2e_find_window 'Duzuverezur') ]] || e2e_fail "$size: a main window is shown next to the refusal"

    local text
    text=$(e2e_box_text "$box" "$refusal_text")
    [[ $text == "$refusal_text"* ]] || e2e_fail "$size: the error box says \"$text\""

    e2e_wait_active "$box"
    xdotool key Return
    e2e_wait_game_exit 5
    e2e_expect_eq "$size: exit code after the refusal" "$E2E_EXIT_CODE" 0
    local written
    written=$(ls -A "$E2E_WORK")
    [[ -z $written ]] || e2e_fail "$size: the refused run left files in its working directory: $written"
    e2e_end_session
}

expect_refusal 799x600
expect_refusal 800x599

e2e_log "screen 800x600: expecting the main window"
e2e_start_session 800x600
e2e_start_game
e2e_wait_window '^Duzuverezur V1\.0$'
e2e_wait_window '^Programminfo$'
e2e_snap accepted-800x600
[[ -z $(e2e_find_window '^Fehler$') ]] || e2e_fail "800x600: the refusal was shown"
[[ -f $E2E_WORK/Highscore.hsf ]] || e2e_fail "800x600: no Highscore.hsf was created"
e2e_end_session

e2e_log "passed"
