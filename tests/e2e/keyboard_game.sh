#!/usr/bin/env bash
# A whole game without a mouse, from the first start to the closing question: the information
# dialog closed with Return, a new game with Ctrl+N, the board cursor moved with the arrows,
# five rounds played with Return until they are lost, the score entered under a name, the table
# shown and closed with keys, and Ctrl+Q answered Yes. Before that, the pointer shows its marks:
# over an inner slot its pair, over a border slot and a swivel their own, and nothing is left
# over the pictures once it has gone.
#
# The game runs with its clock stopped at a time of day that deals a solved cell in the lower
# half of the board: its points enter the table.
source "$(dirname "$0")/lib.sh"

e2e_stop_clock_at_a_presolved_deal "${2:-}"

capture() { e2e_capture "$MAIN" "$1"; }
# sum CAPTURE X Y W H: a rectangle of the client area, below the menu bar.
sum() { e2e_crop_sum "$1" "$2" $(($3 + MENU)) "$4" "$5"; }
moves() { sum "$1" 512 16 73 25; }
# wait_moves_change OLD: captures until the moves counter no longer shows OLD (in capture "now").
wait_moves_change() {
    for _ in $(seq 50); do
        capture now
        [[ $(moves now) != "$1" ]] && return 0
        sleep 0.1
    done
    e2e_fail "the moves counter did not change"
}
point() { xdotool mousemove --window "$MAIN" "$1" $(($2 + MENU)); }
point_away() { xdotool mousemove 1023 767; }
# wait_shows CAPTURE RECT... EXPECTED: captures until the rectangle's sum is EXPECTED (or is not,
# with "!" before it).
wait_sum() {
    local x=$1 y=$2 w=$3 h=$4 want=$5 now
    for _ in $(seq 50); do
        capture now
        now=$(sum now "$x" "$y" "$w" "$h")
        if [[ ${want:0:1} == "!" ]]; then [[ $now != "${want:1}" ]] && return 0; else [[ $now == "$want" ]] && return 0; fi
        sleep 0.1
    done
    e2e_snap "no-change"
    e2e_fail "the rectangle $x $y $w $h did not come to show $want"
}

e2e_prepare_highscores "Anna 900" "Bert 700" "Carla 500" "Dora 300" "Emil 1"
e2e_start_session 1024x768
point_away
e2e_start_and_wait_for_info
e2e_geometry "$MAIN"
MENU=$((GEO_H - 450))

e2e_log "Return closes the information dialog"
e2e_wait_active "$INFO"
xdotool key Return
e2e_wait_no_window '^Programminfo$'
e2e_wait_active "$MAIN"

e2e_log "Ctrl+N starts a game"
capture now
zero=$(moves now)
xdotool key ctrl+n
wait_moves_change "$zero"

e2e_log "the pointer marks the pair of an inner slot, a border slot and a swivel's cells"
capture bare
# i212 (cell 2,1, right side) and its partner i224; between them the diagonals of both cells.
beside_212="91 141 9 9"    # on cell (2,1)'s diagonal, outside every picture
under_212="88 160 30 30"   # the picture of i212
far_away="258 294 30 30"   # i333, far from every mark here
point 103 175
wait_sum $beside_212 "!$(sum bare $beside_212)"
[[ $(sum now $under_212) != "$(sum bare $under_212)" ]] || e2e_fail "the target slot is not marked under the pointer"
e2e_expect_eq "a slot far from the pointer" "$(sum now $far_away)" "$(sum bare $far_away)"
e2e_snap pair-marked
# i111, a border slot: its triangle's edge along the board's top (the line at y 20) is marked.
point 71 41
wait_sum 60 17 20 6 "!$(sum bare 60 17 20 6)"
e2e_expect_eq "i212 once the pointer left it" "$(sum now $under_212)" "$(sum bare $under_212)"
# d22: the cells (2,2) and (3,3) its arm joins after a deal; the outline runs along their edges.
point 220 225
wait_sum 150 117 20 6 "!$(sum bare 150 117 20 6)"
e2e_snap swivel-marked
point_away
wait_sum 0 0 440 440 "$(sum bare 0 0 440 440)"

e2e_log "the arrows bring the cursor to i212, and Return exchanges it with i224"
# The first arrow shows the cursor on i112; down to i113, across to i211, then i212.
xdotool key Down Down Down Right
wait_sum $under_212 "!$(sum bare $under_212)"
e2e_snap cursor-on-212
capture before
xdotool key Return
wait_moves_change "$(moves before)"

for round in 1 2 3 4 5; do
    e2e_log "round $round: Return until the moves run out"
    # One Return was the first move of round 1; a key more would answer the round's message.
    count=70
    ((round == 1)) && count=69
    xdotool key --delay 15 $(yes Return | head -n "$count")
    tries=40
    while [[ -z $(e2e_find_window '^Information$') ]] && ((tries-- > 0)); do
        e2e_game_running || e2e_fail "the game ended during round $round"
        sleep 0.1
        [[ -n $(e2e_find_window '^Information$') ]] && break
        xdotool key Return
    done
    e2e_wait_window '^Information$'
    BOX=$E2E_WIN
    e2e_wait_active "$BOX"
    xdotool key Return
    e2e_wait_no_window '^Information$'
done

e2e_log "the score enters the table under a name typed in"
e2e_wait_window '^Highscoreeintrag$'
e2e_wait_active "$E2E_WIN"
xdotool type 'Kim'
xdotool key Return
e2e_wait_window '^Bestätigung$'
e2e_wait_active "$E2E_WIN"
xdotool key Return
e2e_wait_no_window '^Bestätigung$'
# The box goes before the table is written.
for _ in $(seq 50); do
    grep -q Kim "$E2E_WORK/Highscore.hsf" && break
    sleep 0.1
done
grep -q Kim "$E2E_WORK/Highscore.hsf" || e2e_fail "the table holds no entry for Kim"
e2e_wait_active "$MAIN"

e2e_log "Spiel > Highscore anzeigen from the keyboard, closed with Return, and again with Escape"
for key in Return Escape; do
    xdotool key alt+s h
    e2e_wait_window '^Highscore$'
    e2e_wait_active "$E2E_WIN"
    e2e_snap "table-$key"
    xdotool key "$key"
    e2e_wait_no_window '^Highscore$'
    e2e_wait_active "$MAIN"
done

e2e_log "Ctrl+Q asks, and Return (Ja) ends the program"
xdotool key ctrl+q
e2e_wait_window '^Bestätigung$'
e2e_expect_eq "the closing question" "$(e2e_box_text "$E2E_WIN" "Programm beenden?")" "Programm beenden?"
e2e_wait_active "$E2E_WIN"
xdotool key Return
e2e_wait_game_exit 5
e2e_expect_eq "exit code" "$E2E_EXIT_CODE" 0
e2e_log "passed"
