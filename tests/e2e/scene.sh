# Helpers for the main window's scaled scene, shared by the scripts that enlarge the window.
# Sourced after lib.sh.
#
# The scene is laid out for 600 x 450 design pixels. In a client area of W x H it is drawn at
# k = min(W/600, H/450), centred: a design point p lies at origin + k * p, with
# origin = ((W - 600k)/2, (H - 450k)/2); a design rectangle covers the pixels between its
# edges so mapped, each rounded for itself. The rest of the client area is the quiet border.

SCENE_BORDER='rgb(22,22,26)'
SCENE_PICTURES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/pictures" && pwd)
[[ -f $SCENE_PICTURES/background@2x.bmp ]] || e2e_fail "no pictures at $SCENE_PICTURES"

# Where the slot pictures lie in the design, by side (1 top, 2 right, 3 bottom, 4 left): left
# edge by column, top edge by row; each is 30 x 30.
SCENE_SLOT_X=([1]="56 158 258 358" [2]="88 188 290 392" [3]="56 158 258 358" [4]="24 124 224 328")
SCENE_SLOT_Y=([1]="26 126 228 330" [2]="60 160 260 360" [3]="90 192 294 394" [4]="60 160 260 360")

# scene_scale W H: K, OX, OY (exact) for a client area of W x H.
scene_scale() {
    read -r K OX OY < <(awk -v w="$1" -v h="$2" 'BEGIN {
        k = w / 600; if (h / 450 < k) k = h / 450
        printf "%.9f %.9f %.9f\n", k, (w - 600 * k) / 2, (h - 450 * k) / 2 }')
}

# scene_rect DX DY DW DH: RX RY RW RH, the client pixels a design rectangle covers at K.
scene_rect() {
    read -r RX RY RW RH < <(awk -v k="$K" -v ox="$OX" -v oy="$OY" -v x="$1" -v y="$2" -v w="$3" -v h="$4" '
        function r(v) { return int(v + 0.5) }
        BEGIN { l = r(ox + k * x); t = r(oy + k * y); print l, t, r(ox + k * (x + w)) - l, r(oy + k * (y + h)) - t }')
}

# scene_slot CODE / scene_swivel CODE: DRECT, the design rectangle of a slot (row, column,
# side) or a swivel (row, column); then RX RY RW RH and CX CY, its covered pixels and middle.
scene_slot() {
    local r=${1:0:1} c=${1:1:1} s=${1:2:1} xs ys
    read -ra xs <<<"${SCENE_SLOT_X[s]}"
    read -ra ys <<<"${SCENE_SLOT_Y[s]}"
    scene_item "${xs[c - 1]}" "${ys[r - 1]}" 30 30
}
scene_swivel() { scene_item $((95 + 100 * (${1:1:1} - 1))) $((100 + 100 * (${1:0:1} - 1))) 50 50; }
scene_item() {
    DRECT="$*"
    scene_rect "$@"
    CX=$((RX + RW / 2)) CY=$((RY + RH / 2))
}

# Inner slots with the slot they face in the neighbouring cell.
SCENE_PAIRS=("212 224" "222 234" "232 244" "112 124" "122 134" "132 144" "412 424" "422 434")

# scene_pick_pair IMAGE DX DY: PAIR_A, PAIR_B, the facing inner slots whose pictures differ most
# in IMAGE, whose client area starts at DX,DY; a left click on PAIR_A exchanges them visibly.
# The pictures are see-through, so even one pictogram twice differs by the board behind it:
# the pair that differs most is one of two pictograms, unless every pair shows one twice.
scene_pick_pair() {
    local image=$1 dx=$2 dy=$3 pair a b w h differ best=0
    for pair in "${SCENE_PAIRS[@]}"; do
        read -r a b <<<"$pair"
        scene_slot "$a"
        w=$RW h=$RH
        scene_crop "$image" $((RX + dx)) $((RY + dy)) "$w" "$h" "$E2E_TMP/pair-a.ppm"
        scene_slot "$b"
        scene_crop "$image" $((RX + dx)) $((RY + dy)) "$w" "$h" "$E2E_TMP/pair-b.ppm"
        differ=$(scene_rmse "$E2E_TMP/pair-a.ppm" "$E2E_TMP/pair-b.ppm")
        if awk -v d="$differ" -v b="$best" 'BEGIN { exit !(d > b) }'; then
            best=$differ PAIR_A=$a PAIR_B=$b
        fi
    done
}

# scene_crop IMAGE X Y W H OUT: a part of an image.
scene_crop() { convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6"; }

# scene_rmse A B: the root mean square difference of two images of one size, from 0 to 1.
scene_rmse() {
    local out
    out=$(compare -metric RMSE "$1" "$2" null: 2>&1 || true)
    [[ $out =~ \(([0-9.e-]+)\) ]] || e2e_fail "compare $1 $2: $out"
    printf '%s' "${BASH_REMATCH[1]}"
}

# scene_red_box IMAGE: the box round the counters' red digits ("WxH+X+Y"), in a crop of the
# design area right of the board.
scene_red_box() {
    convert "$1" -fuzz 25% -fill black +opaque red -fill white -opaque red -bordercolor black -border 1 \
        -format '%@' info:
}

# scene_expect CLIENT WHAT: CLIENT is a capture of the whole client area with no game on the
# board (its pictures are empty, so the background shows alone). Checks that
#  - every pixel outside the scaled scene is the border's colour, and none inside it is;
#  - the board looks as the nearest finer rendering of the background scaled to k does (pixel
#    for pixel at its own scale), and three times nearer that than an upscale of the 1x bitmap
#    (so it is both in its place and crisp);
#  - the counters' digits stand where their 1x place (SCENE_DIGITS_1X, the box scene_red_box
#    found at 1x) maps to.
scene_expect() {
    local client=$1 what=$2 w h box
    read -r w h < <(identify -format '%w %h\n' "$client")
    scene_scale "$w" "$h"
    scene_rect 0 0 600 450
    local sx=$RX sy=$RY sw=$RW sh=$RH
    e2e_log "$what: client ${w}x${h}, k = $K, scene ${sw}x${sh}+${sx}+${sy}"

    # Not the border's colour becomes white, the border black; a black frame round it all
    # keeps the trim's colour black where the scene fills the area.
    box=$(convert "$client" -alpha off -fill white +opaque "$SCENE_BORDER" -fill black -opaque "$SCENE_BORDER" \
        -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "$what: no scene in the client area ($box)"
    local bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=$((BASH_REMATCH[3] - 1)) by=$((BASH_REMATCH[4] - 1))
    e2e_expect_eq "$what: the pixels that are not the quiet border (WxH+X+Y)" "${bw}x${bh}+${bx}+${by}" \
        "${sw}x${sh}+${sx}+${sy}"
    # Inside, the scene's edges are the picture's, not a border's: the border colour appears
    # at most where the picture itself has it.
    local inside
    inside=$(convert "$client" -crop "${sw}x${sh}+${sx}+${sy}" +repage -alpha off -fill white +opaque "$SCENE_BORDER" \
        -fill black -opaque "$SCENE_BORDER" -format '%[fx:int(w*h*(1-mean)+0.5)]' info:)
    ((inside < sw * sh / 1000)) || e2e_fail "$what: $inside pixels inside the scene have the border's colour"

    # The counters: the red digits of the three panels, as a box, where the 1x box maps to.
    if [[ -n ${SCENE_DIGITS_1X:-} ]]; then
        [[ $SCENE_DIGITS_1X =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
        local dw=${BASH_REMATCH[1]} dh=${BASH_REMATCH[2]} dx=$((BASH_REMATCH[3] - 1)) dy=$((BASH_REMATCH[4] - 1))
        scene_rect 505 0 95 125
        scene_crop "$client" "$RX" "$RY" "$RW" "$RH" "$E2E_TMP/scene-counters.ppm"
        box=$(scene_red_box "$E2E_TMP/scene-counters.ppm")
        [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "$what: no counter digits ($box)"
        awk -v k="$K" -v ox="$OX" -v oy="$OY" -v rx="$RX" -v ry="$RY" \
            -v dw="$dw" -v dh="$dh" -v dx="$dx" -v dy="$dy" \
            -v w="${BASH_REMATCH[1]}" -v h="${BASH_REMATCH[2]}" -v x="$((BASH_REMATCH[3] - 1))" -v y="$((BASH_REMATCH[4] - 1))" '
            function off(a, b) { return a > b ? a - b : b - a }
            BEGIN {
                # Middle and height of the digits, in client pixels, against the 1x ones mapped.
                slack = k + 2
                exit !(off(rx + x + w / 2, ox + k * (505 + dx + dw / 2)) <= slack &&
                       off(ry + y + h / 2, oy + k * (dy + dh / 2)) <= slack && off(h, k * dh) <= 2 * slack)
            }' || e2e_fail "$what: the counters' digits are at $box in the counters' area ${RW}x${RH}+${RX}+${RY}, not where ${SCENE_DIGITS_1X} at 1x maps to"
    fi

    # The board: the design's left 500 columns, where no counter is drawn.
    local rendering n tw th bdw
    n=$(awk -v k="$K" 'BEGIN { n = int(k - 1e-6); if (n < k - 1e-6) n++; if (n < 1) n = 1; if (n > 3) n = 3; print n }')
    ((n == 1)) && rendering=$SCENE_PICTURES/background.bmp || rendering=$SCENE_PICTURES/background@${n}x.bmp
    read -r tw th < <(awk -v k="$K" 'BEGIN { printf "%d %d\n", int(600 * k + 0.5), int(450 * k + 0.5) }')
    bdw=$(awk -v k="$K" 'BEGIN { printf "%d\n", int(500 * k) }')
    local board=$E2E_TMP/scene-board.ppm fine=$E2E_TMP/scene-fine.ppm coarse=$E2E_TMP/scene-coarse.ppm
    scene_crop "$client" "$sx" "$sy" "$bdw" "$sh" "$board"
    convert "$rendering" -filter Hermite -resize "${tw}x${th}!" -crop "${bdw}x${sh}+0+0" +repage "$fine"
    if awk -v k="$K" -v n="$n" 'BEGIN { exit !(k == n) }'; then
        local differ
        differ=$(e2e_differing_pixels "$board" "$fine")
        [[ $differ =~ ^[0-9]+$ ]] || e2e_fail "$what: compare: $differ"
        e2e_log "$what: the board differs from $(basename "$rendering") in $differ pixels"
        ((differ <= bdw * sh / 10000)) ||
            e2e_fail "$what: at its own scale the board differs from $(basename "$rendering") in $differ pixels"
        return 0
    fi
    convert "$SCENE_PICTURES/background.bmp" -filter Catrom -resize "${tw}x${th}!" -crop "${bdw}x${sh}+0+0" +repage "$coarse"
    local to_fine to_coarse
    to_fine=$(scene_rmse "$board" "$fine")
    to_coarse=$(scene_rmse "$board" "$coarse")
    e2e_log "$what: board to $(basename "$rendering") scaled: $to_fine, to background.bmp upscaled: $to_coarse"
    awk -v f="$to_fine" -v c="$to_coarse" 'BEGIN { exit !(f < 0.01 && 3 * f < c) }' ||
        e2e_fail "$what: the board is not $(basename "$rendering") scaled to $K (difference $to_fine; to an upscale of the 1x bitmap $to_coarse)"

}
