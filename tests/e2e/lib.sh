# Helpers shared by the end-to-end scripts. Sourced, not run.
#
# Each script gets the path of the game's executable as its first argument. A "session" is one
# private X server (Xvfb) with openbox as its window manager; the game runs in a fresh working
# directory with a private runtime directory. Everything started here is ended again by its PID.
#
# Set E2E_SCREENSHOTS to a directory to keep a screenshot of the whole screen at each e2e_snap.

set -euo pipefail

E2E_GAME=${1:-}
if [[ -z $E2E_GAME || ! -x $E2E_GAME ]]; then
    echo "usage: $0 path/to/duzuverezur" >&2
    exit 2
fi
E2E_GAME=$(cd "$(dirname "$E2E_GAME")" && pwd)/$(basename "$E2E_GAME")

for tool in Xvfb openbox xdotool xprop xwininfo wmctrl xclip import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: '$tool' is not installed; script/bootstrap installs it" >&2
        exit 1
    fi
done

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/duzuverezur-e2e.XXXXXX")
E2E_SESSION_PIDS=()   # Xvfb, openbox: ended when the session ends
E2E_GAME_PID=
E2E_GAME_ENV=()      # NAME=VALUE settings for the game's environment
E2E_STEP=0
E2E_LAST_SELECTION=0

# The game and the window manager see none of the caller's desktop.
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb

e2e_log() { echo "[$(date +%T.%3N)] $*"; }

e2e_fail() {
    echo "FAIL: $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        echo "windows of the game at the time:" >&2
        e2e_list_windows >&2 || true
        if [[ -n ${E2E_SCREENSHOTS:-} ]]; then
            import -window root "$E2E_SCREENSHOTS/failure.png" 2>/dev/null || true
        fi
    fi
    if [[ -f $E2E_TMP/game.log ]]; then
        echo "--- output of the game ---" >&2
        cat "$E2E_TMP/game.log" >&2
    fi
    exit 1
}

# Ends a process we started: TERM, then KILL if it does not go within two seconds.
e2e_end_pid() {
    local pid=$1
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_end_session() {
    if [[ -n $E2E_GAME_PID ]]; then
        e2e_end_pid "$E2E_GAME_PID"
        E2E_GAME_PID=
    fi
    local i
    for ((i = ${#E2E_SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_end_pid "${E2E_SESSION_PIDS[i]}"
    done
    E2E_SESSION_PIDS=()
    unset DISPLAY
}

e2e_cleanup() {
    e2e_end_session
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# e2e_start_session WIDTHxHEIGHT: a fresh X server of that size with openbox managing it.
e2e_start_session() {
    local size=$1 displayfile
    displayfile=$(mktemp "$E2E_TMP/display.XXXXXX")
    # -displayfd lets the server pick a free display number itself and report it once it
    # accepts connections, so parallel runs never race for the same number.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$displayfile" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    local number=
    for _ in $(seq 100); do
        number=$(tr -dc '0-9' <"$displayfile")
        [[ -n $number ]] && break
        kill -0 "${E2E_SESSION_PIDS[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    [[ -n $number ]] || { cat "$E2E_TMP/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
    export DISPLAY=:$number

    # With E2E_WINDOW_MANAGER=none the caller brings a window manager of its own.
    [[ ${E2E_WINDOW_MANAGER:-openbox} == none ]] && return 0
    if [[ ${E2E_WINDOW_MANAGER:-openbox} == twm ]]; then
        e2e_start_twm
        return 0
    fi
    # openbox announces itself on the root window before it has finished starting, and a window
    # mapped in between may stay unmanaged and unmapped for good: it is ready once it runs its
    # startup command, which it does last.
    # A name of this session's own: a later session may get the same display number.
    local ready
    ready=$(mktemp -u "$E2E_TMP/openbox.ready.XXXXXX")
    openbox --sm-disable --startup "touch $ready" >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    for _ in $(seq 600); do
        [[ -e $ready ]] && return 0
        kill -0 "${E2E_SESSION_PIDS[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    cat "$E2E_TMP/openbox.log" >&2
    e2e_fail "openbox did not take over display $DISPLAY"
}

# With E2E_WINDOW_MANAGER=twm the session has twm instead: a window manager of the old school
# that knows none of the desktop's newer hints (no _NET_SUPPORTED at all). It places windows
# where they ask to be, and shows its icon manager once it runs.
e2e_start_twm() {
    command -v twm >/dev/null || e2e_fail "'twm' is not installed; script/bootstrap installs it"
    printf 'RandomPlacement\nShowIconManager\nNoGrabServer\n' >"$E2E_TMP/twmrc"
    LC_ALL=C twm -f "$E2E_TMP/twmrc" >"$E2E_TMP/twm.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    for _ in $(seq 100); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"TWM Icon Manager\"" && return 0
        sleep 0.05
    done
    e2e_fail "twm did not take over display $DISPLAY"
}

# e2e_start_game: runs the game in a fresh, empty working directory ($E2E_WORK), unless the
# caller has prepared that directory already (e2e_new_workdir, then files in it).
e2e_new_workdir() {
    E2E_WORK=$(mktemp -d "$E2E_TMP/work.XXXXXX")
}
e2e_start_game() {
    [[ -n ${E2E_WORK:-} && -d $E2E_WORK ]] || e2e_new_workdir
    local runtime
    runtime=$(mktemp -d "$E2E_TMP/runtime.XXXXXX")
    chmod 700 "$runtime"
    (cd "$E2E_WORK" && XDG_RUNTIME_DIR=$runtime exec env "${E2E_GAME_ENV[@]}" "$E2E_GAME") >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
}

# e2e_protocol_log: the game's output with its Wayland protocol log (WAYLAND_DEBUG=client) naming
# every object INTERFACE@ID, the scripts' one notation. libwayland 1.23 writes INTERFACE#ID where
# older ones wrote INTERFACE@ID (and it may put the event queue's name in braces before a
# message, which the patterns leave alone).
e2e_protocol_log() {
    sed -E 's/([A-Za-z_][A-Za-z0-9_]*)#([0-9]+|nil)\b/\1@\2/g' "$E2E_TMP/game.log"
}

# e2e_game_exit_code SECONDS: waits for the game to end and prints its exit code.
e2e_wait_game_exit() {
    local seconds=$1 tries
    tries=$((seconds * 20))
    while kill -0 "$E2E_GAME_PID" 2>/dev/null && ((tries-- > 0)); do
        sleep 0.05
    done
    kill -0 "$E2E_GAME_PID" 2>/dev/null && e2e_fail "the game still runs ${seconds} s after it should have ended"
    local rc=0
    wait "$E2E_GAME_PID" || rc=$?
    E2E_GAME_PID=
    E2E_EXIT_CODE=$rc
}

e2e_game_running() { [[ -n $E2E_GAME_PID ]] && kill -0 "$E2E_GAME_PID" 2>/dev/null; }

e2e_list_windows() {
    [[ -n $E2E_GAME_PID ]] || return 0
    local w
    for w in $(xdotool search --onlyvisible --pid "$E2E_GAME_PID" 2>/dev/null); do
        echo "  $w \"$(xdotool getwindowname "$w")\""
    done
}

# e2e_find_window TITLE_REGEX: the visible windows of the game whose title matches, or nothing.
e2e_find_window() {
    xdotool search --all --onlyvisible --pid "$E2E_GAME_PID" --name "$1" 2>/dev/null || true
}

# e2e_wait_window TITLE_REGEX [SECONDS]: waits for one visible window of the game with that
# title and sets E2E_WIN to it. The waits here are slack for a loaded machine, not measures.
e2e_wait_window() {
    local title=$1 seconds=${2:-30} tries found
    tries=$((seconds * 20))
    while ((tries-- > 0)); do
        found=$(e2e_find_window "$title")
        if [[ -n $found ]]; then
            [[ $(wc -w <<<"$found") -eq 1 ]] || e2e_fail "more than one window titled /$title/: $found"
            E2E_WIN=$found
            return 0
        fi
        e2e_game_running || e2e_fail "the game ended while waiting for a window titled /$title/"
        sleep 0.05
    done
    e2e_fail "no window titled /$title/ appeared within ${seconds} s"
}

# e2e_wait_no_window TITLE_REGEX [SECONDS]
e2e_wait_no_window() {
    local title=$1 seconds=${2:-15} tries
    tries=$((seconds * 20))
    while ((tries-- > 0)); do
        [[ -z $(e2e_find_window "$title") ]] && return 0
        sleep 0.05
    done
    e2e_fail "the window titled /$title/ is still there after ${seconds} s"
}

# e2e_wait_active WINDOW: waits until the window manager has given WINDOW the focus, so that
# keys typed next reach it.
e2e_wait_active() {
    local win=$1
    for _ in $(seq 300); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$win" ]] && return 0
        sleep 0.05
    done
    e2e_fail "window $win did not become the active window"
}

# e2e_geometry WINDOW: sets GEO_X, GEO_Y (root position of the window's own area, below the
# frame), GEO_W, GEO_H.
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1")
    GEO_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    GEO_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    GEO_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    GEO_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# e2e_box_text WINDOW [EXPECTED]: the text of a message box, read the way a player would copy
# it: a triple click on its text selects all of it, and the selection is read back. A loaded
# machine can split the triple click into a double click that selects one word only, so with
# EXPECTED given the selection is tried again, a few times, until it holds the whole text.
e2e_box_text() {
    local win=$1 expected=${2-} text= attempt
    e2e_wait_active "$win"  # else the first click may only give it the focus
    e2e_geometry "$win"
    for attempt in 1 2 3 4; do
        # Boxes open at the same place: a click soon after the last triple click there would
        # count as part of it. Let the toolkit's double-click interval (400 ms) pass first.
        local since=$((($(date +%s%N) - E2E_LAST_SELECTION) / 1000000))
        ((since >= 600)) || sleep "0.$(printf %03d $((600 - since)))"
        xdotool mousemove --window "$win" $((GEO_W / 2 + 10)) 17 click --repeat 3 --delay 60 1
        E2E_LAST_SELECTION=$(date +%s%N)
        for _ in $(seq 20); do
            text=$(timeout 2 xclip -o -selection primary 2>/dev/null) && [[ -n $text ]] && break
            sleep 0.05
        done
        [[ -z $expected || $text == "$expected"* ]] && break
    done
    # Back to the screen's far corner: left over the board, the pointer would mark a slot there
    # once the box has gone.
    local size
    read -ra size <<<"$(xdotool getdisplaygeometry)"
    xdotool mousemove $((size[0] - 1)) $((size[1] - 1))
    printf '%s' "$text"
}

# e2e_capture WINDOW NAME: a screenshot of the window's own area into $E2E_TMP/NAME.png.
e2e_capture() {
    import -window "$1" "$E2E_TMP/$2.png"
}

# e2e_crop_sum NAME X Y W H: a checksum of the pixels of a rectangle of a capture.
e2e_crop_sum() {
    convert "$E2E_TMP/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -format '%#' info:
}

# e2e_snap LABEL: keeps a screenshot of the whole screen when E2E_SCREENSHOTS is set.
e2e_snap() {
    [[ -n ${E2E_SCREENSHOTS:-} ]] || return 0
    mkdir -p "$E2E_SCREENSHOTS"
    E2E_STEP=$((E2E_STEP + 1))
    import -window root "$E2E_SCREENSHOTS/$(basename "$0" .sh)-$(printf %02d $E2E_STEP)-$1.png"
}

# e2e_frame WINDOW: sets FRAME_L, FRAME_T, FRAME_R, FRAME_B (inclusive) of the window's frame, as
# the window manager announces it (_NET_FRAME_EXTENTS).
e2e_frame() {
    local left right top bottom
    e2e_geometry "$1"
    IFS=, read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')"
    [[ -n $bottom ]] || e2e_fail "no frame extents on window $1"
    FRAME_L=$((GEO_X - left)) FRAME_T=$((GEO_Y - top))
    FRAME_R=$((GEO_X + GEO_W + right - 1)) FRAME_B=$((GEO_Y + GEO_H + bottom - 1))
}

# e2e_settled_frame WINDOW: e2e_frame WINDOW, once the window manager has framed it and it has
# stayed at the same place for two readings in a row (a window manager may place a new window, or
# carry out a move, some time after it shows).
e2e_settled_frame() {
    local last= now
    for _ in $(seq 100); do
        if xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; then
            e2e_frame "$1"
            now="$FRAME_L,$FRAME_T,$FRAME_R,$FRAME_B"
            [[ $now == "$last" ]] && return 0
            last=$now
        fi
        sleep 0.1
    done
    e2e_fail "window $1 never came to rest"
}

# e2e_differing_pixels A B: how many pixels differ between the images A and B (compare's AE
# metric), or compare's message where it cannot tell. ImageMagick 6 prints the count alone, 7.1
# follows it with the share of the image in brackets: "0 (0)".
e2e_differing_pixels() {
    local out
    out=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    if [[ $out =~ ^([0-9][0-9.e+]*)( \([^\)]*\))?$ ]]; then echo "${BASH_REMATCH[1]}"; else echo "$out"; fi
}

e2e_expect_eq() {  # WHAT ACTUAL EXPECTED
    [[ $2 == "$3" ]] || e2e_fail "$1: expected \"$3\", got \"$2\""
}

# --- Steps that several scripts share ---

# e2e_stop_clock_at_a_presolved_deal PRESOLVED_DEAL_TIME: the game will run with its clock stopped
# (libfaketime) at the time of day that the given tool finds, at which a new game deals a solved
# cell in the lower half of the board: a way to a score that enters the highscore table.
e2e_stop_clock_at_a_presolved_deal() {
    local tool=$1 library= candidate
    [[ -x $tool ]] || e2e_fail "usage: $0 path/to/duzuverezur path/to/presolved_deal_time"
    for candidate in /usr/lib/*/faketime/libfaketime.so.1; do
        [[ -e $candidate ]] && library=$candidate
    done
    [[ -n $library ]] || e2e_fail "libfaketime is not installed; script/bootstrap installs it"
    # Only the wall clock stands still: the toolkit's timers run on the monotonic clock.
    E2E_GAME_ENV=(TZ=UTC "LD_PRELOAD=$library" "FAKETIME=2026-01-01 $("$tool")" FAKETIME_DONT_FAKE_MONOTONIC=1)
    if [[ -n ${ASAN_OPTIONS:-} ]]; then
        # The sanitizer runtime wants to come first among the loaded libraries; libfaketime is
        # preloaded before it and intercepts only the clock.
        E2E_GAME_ENV+=("ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
    fi
}

# A highscore file with entries of its own, so that a rewrite would show: five "NAME POINTS"
# arguments, or the five entries below.
e2e_prepare_highscores() {
    e2e_new_workdir
    local name points entries=("$@")
    ((${#entries[@]} > 0)) || entries=("Anna 900" "Bert 700" "Carla 500" "Dora 300" "Emil 100")
    for entry in "${entries[@]}"; do
        name=${entry% *} points=${entry#* }
        printf "\\x$(printf %02x ${#name})%s" "$name"
        head -c $((255 - ${#name})) /dev/zero
        printf "\\x$(printf %02x $((points % 256)))\\x$(printf %02x $((points / 256)))\\x00\\x00"
    done >"$E2E_WORK/Highscore.hsf"
    cp "$E2E_WORK/Highscore.hsf" "$E2E_TMP/Highscore.hsf.before"
}

# e2e_start_and_wait_for_info: starts the game and waits for its main window (MAIN) and the
# information dialog that opens over it by itself (INFO).
e2e_start_and_wait_for_info() {
    e2e_start_game
    e2e_wait_window '^Duzuverezur V1\.0$'
    MAIN=$E2E_WIN
    e2e_wait_window '^Programminfo$'
    INFO=$E2E_WIN
}

# e2e_expect_desktop_scale DPI PERCENT WHERE: with the desktop's scale set as X11 desktops set it
# (Xft.dpi DPI, on the session's running X server), the game shows its main window and the
# information dialog at PERCENT per cent, and the dialog's OK button is reached at its scaled
# place. The game is started here and ends with the dialog closed.
e2e_expect_desktop_scale() {
    local dpi=$1 percent=$2 where=$3
    command -v xrdb >/dev/null || e2e_fail "'xrdb' is not installed; script/bootstrap installs it"
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    e2e_start_and_wait_for_info
    e2e_snap "dpi-$dpi-${where// /-}"
    e2e_geometry "$MAIN"
    e2e_expect_eq "the main window's size at $dpi dpi $where" "${GEO_W}x${GEO_H}" \
        "$((600 * percent / 100))x$((468 * percent / 100))"
    e2e_geometry "$INFO"
    e2e_expect_eq "the information dialog's width at $dpi dpi $where" "$GEO_W" $((400 * percent / 100))
    xdotool mousemove --window "$INFO" $((196 * percent / 100)) $((424 * percent / 100)) click 1
    e2e_wait_no_window '^Programminfo$'
}

# e2e_close_info: the information dialog's flat OK button, clicked with the mouse.
e2e_close_info() {
    xdotool mousemove --window "$INFO" 196 424 click 1 mousemove 1023 767
    e2e_wait_no_window '^Programminfo$'
    e2e_wait_active "$MAIN"
}

# e2e_expect_quiet_end WHAT [asking] [SECONDS]: the session has just been ended under the game;
# it is gone within SECONDS (three unless told), never asks (unless it was asking already),
# exits with 0 and leaves the highscore file as it was.
e2e_expect_quiet_end() {
    local what=$1 asking=${2:-} seconds=${3:-3} tries
    tries=$((seconds * 20))
    while e2e_game_running && ((tries-- > 0)); do
        [[ -n $asking || -z $(e2e_find_window '^Bestätigung$') ]] || e2e_fail "$what: the closing question appeared"
        sleep 0.05
    done
    e2e_game_running && e2e_fail "$what: the game still runs ${seconds} s later"
    local rc=0
    wait "$E2E_GAME_PID" || rc=$?
    E2E_GAME_PID=
    e2e_expect_eq "$what: exit code" "$rc" 0
    cmp -s "$E2E_WORK/Highscore.hsf" "$E2E_TMP/Highscore.hsf.before" || e2e_fail "$what: Highscore.hsf was changed"
}

