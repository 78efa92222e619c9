#!/usr/bin/env bash
# One sitting at the real program, as a player has it: the information dialog over the fresh
# main window, a new game from the keyboard, moves with the mouse, help and information while
# the game runs, and quitting through the closing question, which only Yes answers.
source "$(dirname "$0")/lib.sh"

# Top-left corners of the slot pictures in the client area, by side (1 top, 2 right, 3 bottom,
# 4 left): X by column, Y by row. Every slot picture is 30 x 30.
SLOT_X=([1]="56 158 258 358" [2]="88 188 290 392" [3]="56 158 258 358" [4]="24 124 224 328")
SLOT_Y=([1]="26 126 228 330" [2]="60 160 260 360" [3]="90 192 294 394" [4]="60 160 260 360")

# slot CODE: sets X, Y (window coordinates of the slot's middle, below the menu bar), and
# RECT ("x y w h" of its picture in a capture).
slot() {
    local r=${1:0:1} c=${1:1:1} s=${1:2:1} xs ys
    read -ra xs <<<"${SLOT_X[s]}"
    read -ra ys <<<"${SLOT_Y[s]}"
    local left=${xs[c - 1]} top=$((${ys[r - 1]} + MENU))
    X=$((left + 15)) Y=$((top + 15)) RECT="$left $top 30 30"
}
# swivel CODE: the same for a swivel picture (50 x 50).
swivel() {
    local r=${1:0:1} c=${1:1:1}
    local left=$((95 + 100 * (c - 1))) top=$((100 + 100 * (r - 1) + MENU))
    X=$((left + 25)) Y=$((top + 25)) RECT="$left $top 50 50"
}

# click BUTTON X Y: a click in the main window, then the pointer goes to the empty corner of the
# screen so that it neither hovers over anything nor shows in a capture.
click() {
    xdotool mousemove --window "$MAIN" "$2" "$3" click "$1" mousemove 1023 767
}

# Checksums of the moves counter, a picture and the whole window, from a fresh capture.
capture() {
    e2e_capture "$MAIN" now
    MOVES_SUM=$(e2e_crop_sum now 512 $((16 + MENU)) 73 25)
    WHOLE_SUM=$(e2e_crop_sum now 0 0 600 $((450 + MENU)))
}
pic_sum() { e2e_crop_sum now $RECT; }

# wait_until_changed WHAT OLD [RECT]: captures until the moves counter (or the rectangle) no
# longer shows OLD; fails after three seconds.
wait_until_changed() {
    local what=$1 old=$2 rect=${3:-} now
    for _ in $(seq 30); do
        capture
        if [[ -n $rect ]]; then now=$(e2e_crop_sum now $rect); else now=$MOVES_SUM; fi
        [[ $now != "$old" ]] && return 0
        sleep 0.1
    done
    e2e_fail "$what did not change"
}

# wait_until_window_shows SUM WHAT: captures until the whole window looks exactly as it did.
wait_until_window_shows() {
    for _ in $(seq 30); do
        capture
        [[ $WHOLE_SUM == "$1" ]] && return 0
        sleep 0.1
    done
    e2e_snap "not-restored"
    e2e_fail "$2"
}

# expect_closing_question: the confirmation box with its question, which becomes E2E_WIN.
expect_closing_question() {
    e2e_wait_window '^Bestätigung$'
    local box=$E2E_WIN text
    text=$(e2e_box_text "$box" "Programm beenden?")
    e2e_expect_eq "text of the closing question" "$text" "Programm beenden?"
    e2e_wait_active "$box"
}

e2e_start_session 1024x768
e2e_start_game
started=$(date +%s%N)

e2e_wait_window '^Duzuverezur V1\.0$'
MAIN=$E2E_WIN
e2e_wait_window '^Programminfo$'
INFO=$E2E_WIN
e2e_log "main window and information dialog after $((($(date +%s%N) - started) / 1000000)) ms"
e2e_snap first-start

e2e_geometry "$MAIN"
e2e_expect_eq "width of the main window" "$GEO_W" 600
MENU=$((GEO_H - 450))
((MENU > 10 && MENU < 40)) || e2e_fail "the main window is $GEO_H high: no room for a menu bar above 450 pixels"
e2e_geometry "$INFO"
e2e_expect_eq "size of the information dialog" "${GEO_W}x${GEO_H}" 400x449

hsf=$E2E_WORK/Highscore.hsf
[[ -f $hsf ]] || e2e_fail "no Highscore.hsf in the working directory after start-up"
e2e_expect_eq "size of the new Highscore.hsf" "$(stat -c %s "$hsf")" 1300
cp "$hsf" "$E2E_TMP/Highscore.hsf.at-start"

# The flat OK button in the bottom panel closes the dialog.
xdotool mousemove --window "$INFO" $((144 + 105 / 2)) $((408 + 33 / 2)) click 1 mousemove 1023 767
e2e_wait_no_window '^Programminfo$'
e2e_wait_active "$MAIN"

capture
slot 212
bare_slot=$(pic_sum)
swivel 11
bare_swivel=$(pic_sum)
zero_moves=$MOVES_SUM
e2e_snap before-first-game

e2e_log "new game through Spiel > Neu"
xdotool key alt+s n
wait_until_changed "the moves counter after a new game" "$zero_moves"
slot 212
[[ $(pic_sum) != "$bare_slot" ]] || e2e_fail "the new game shows no pictogram on i212"
swivel 11
[[ $(pic_sum) != "$bare_swivel" ]] || e2e_fail "the new game shows no swivel arm on d11"
e2e_snap new-game

e2e_log "a left click on the inner slot i212 costs a move"
moves=$MOVES_SUM
slot 212
click 1 $X $Y
wait_until_changed "the moves counter after a left click on i212" "$moves"
moves=$MOVES_SUM

e2e_log "a left click on the border slot i214 and a right click on d11 cost nothing"
slot 214
border_rect=$RECT
border_before=$(e2e_crop_sum now $border_rect)
swivel 11
swivel_rect=$RECT
swivel_before=$(pic_sum)
slot 214
click 1 $X $Y
swivel 11
click 3 $X $Y
# The clicks are handled in order: once the swivel has turned, the border click is done too.
wait_until_changed "the picture of d11 after a right click" "$swivel_before" "$swivel_rect"
e2e_expect_eq "moves counter after a border click and a swivel turn" "$MOVES_SUM" "$moves"
# The refused exchange flashes over the slot for a moment; then it shows what it showed.
for _ in $(seq 30); do
    [[ $(e2e_crop_sum now $border_rect) == "$border_before" ]] && break
    sleep 0.1
    capture
done
e2e_expect_eq "picture of the border slot i214 after a left click" "$(e2e_crop_sum now $border_rect)" "$border_before"
e2e_snap mid-game

e2e_log "F1 opens help, and the game goes on beside it"
xdotool key F1
e2e_wait_window '^Duzuverezur – Hilfe$'
HELP=$E2E_WIN
e2e_snap help
xdotool windowactivate --sync "$MAIN"
e2e_wait_active "$MAIN"
slot 213
click 1 $X $Y
wait_until_changed "the moves counter after a left click on i213 with help open" "$moves"
moves=$MOVES_SUM
xdotool key F1
e2e_wait_active "$HELP"
e2e_wait_window '^Duzuverezur – Hilfe$'  # still the one window
e2e_expect_eq "help window after a second F1" "$E2E_WIN" "$HELP"

e2e_log "F2 opens the information dialog over the running game"
xdotool windowactivate --sync "$MAIN"
e2e_wait_active "$MAIN"
capture
before_info=$WHOLE_SUM
xdotool key F2
e2e_wait_window '^Programminfo$'
INFO=$E2E_WIN
e2e_wait_active "$INFO"
e2e_snap information-during-game
# While it is open the board takes no clicks: try one beside the dialog.
slot 213
e2e_geometry "$MAIN"
main_x=$GEO_X
e2e_geometry "$INFO"
((main_x + X < GEO_X - 10)) || e2e_fail "the information dialog covers slot i213; the test needs another slot"
click 1 $X $Y
xdotool mousemove --window "$INFO" $((144 + 105 / 2)) $((408 + 33 / 2)) click 1 mousemove 1023 767
e2e_wait_no_window '^Programminfo$'
e2e_wait_active "$MAIN"
wait_until_window_shows "$before_info" "the game does not look as it did before F2 after the dialog's OK"

e2e_log "closing through the window manager asks; Escape keeps the game"
wmctrl -i -c "$MAIN"
expect_closing_question
e2e_snap closing-question
xdotool key Escape
e2e_wait_no_window '^Bestätigung$'
e2e_game_running || e2e_fail "the game ended although the closing question was answered with Escape"
e2e_wait_window '^Duzuverezur V1\.0$'
e2e_wait_active "$MAIN"
wait_until_window_shows "$before_info" "the game changed after the closing question was refused"

e2e_log "Spiel > Beenden asks the same; Nein keeps the game"
xdotool key alt+s b
expect_closing_question
xdotool key alt+n
e2e_wait_no_window '^Bestätigung$'
e2e_game_running || e2e_fail "the game ended although the closing question was answered Nein"
[[ -n $(e2e_find_window '^Duzuverezur – Hilfe$') ]] || e2e_fail "the help window went away with a refused close"

e2e_log "closing again and answering Return (Ja) ends the program"
e2e_wait_active "$MAIN"
wmctrl -i -c "$MAIN"
expect_closing_question
asked=$(date +%s%N)
xdotool key Return
e2e_wait_no_window '^Duzuverezur – Hilfe$'
e2e_wait_game_exit 5
e2e_log "ended $((($(date +%s%N) - asked) / 1000000)) ms after Ja"
e2e_expect_eq "exit code after a confirmed close" "$E2E_EXIT_CODE" 0
cmp -s "$hsf" "$E2E_TMP/Highscore.hsf.at-start" || e2e_fail "quitting a running game changed Highscore.hsf"

e2e_log "passed"
