#!/usr/bin/env bash
# The menu's launcher starts the installed game whatever the player's environment holds. Where
# XDG_DATA_HOME cannot take the game's folder, the game keeps its table in ~/.local/share; a
# path longer than the system takes whole still works; where no folder can be made at all, the
# game starts in one that takes no file, and the player sees the error box of the table that
# cannot be made, then plays on. Nowhere does a table land loose. The launcher runs as a player
# would, with only the environment a desktop gives it, and as an unprivileged user: root's
# access ignores the modes of folders.
# Usage: menu_launcher.sh GAME CMAKE BUILD_DIR
source "$(dirname "$0")/lib.sh"
cmake=${2:?usage: $0 path/to/duzuverezur cmake build-dir} build=${3:?usage: $0 path/to/duzuverezur cmake build-dir}

prefix=$E2E_TMP/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
    { cat "$E2E_TMP/install.log" >&2; e2e_fail "the install into $prefix failed"; }
launcher=$prefix/libexec/duzuverezur/start-from-menu
[[ -x $launcher ]] || e2e_fail "no launcher installed at $launcher"

PLAYER=() player=$EUID
if ((EUID == 0)); then
    command -v setpriv >/dev/null || e2e_fail "'setpriv' is not installed; script/bootstrap installs it"
    chmod 711 "$E2E_TMP"
    PLAYER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if ! "${PLAYER[@]}" test -x "$launcher" -a -x "$prefix/games/duzuverezur" 2>/dev/null; then
        echo "SKIP: the unprivileged user nobody cannot run the installed game" >&2
        exit 77
    fi
    player=nobody:nogroup
fi

# launch DIR NAME=VALUE...: the launcher as the desktop starts it, from DIR, with
# only the given settings besides the display and a runtime directory of the player's.
launch() {
    local dir=$1 runtime
    shift
    runtime=$(mktemp -d "$E2E_TMP/runtime.XXXXXX")
    chmod 700 "$runtime"
    chown "$player" "$runtime"
    (cd "$dir" && exec "${PLAYER[@]}" env -i PATH=/usr/bin:/bin "DISPLAY=$DISPLAY" "XDG_RUNTIME_DIR=$runtime" \
        QT_QPA_PLATFORM=xcb ${ASAN_OPTIONS:+"ASAN_OPTIONS=$ASAN_OPTIONS"} "$@" "$launcher") >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
}

# first_window: the title of the game's first window, the error box or the information dialog
# over the main window, which start-up opens only once the error box has been answered.
first_window() {
    local found
    for _ in $(seq 600); do
        for title in duzuverezur Programminfo; do
            found=$(e2e_find_window "^$title\$")
            [[ -z $found ]] || { echo "$title"; return 0; }
        done
        e2e_game_running || e2e_fail "the game ended, or never started, before it showed a window"
        sleep 0.05
    done
    e2e_fail "the game showed no window within 30 s"
}

# A path of 5000 bytes or more below the case's folder, of names the system takes.
long_name=$(for i in $(seq 50); do printf 'Ordner%094d/' "$i"; done)
long_name=${long_name%/}

# Each case: its name, then XDG_DATA_HOME and HOME (- for unset; a trailing "file" makes a
# file there, "locked" a folder the player may not write, "home" a folder the player owns),
# then the folder below the case's own where the table is made (nowhere: none can be).
cases=(
    "XDG_DATA_HOME is a file|data.file|home|home/.local/share/duzuverezur"
    "XDG_DATA_HOME may not be written|data.locked|home|home/.local/share/duzuverezur"
    "XDG_DATA_HOME is over 5000 bytes long|$long_name|home|$long_name/duzuverezur"
    "HOME is not set|-|-|nowhere"
    "HOME is a file|-|home.file|nowhere"
    "HOME may not be written and XDG_DATA_HOME is a file|data.file|home.locked|nowhere"
)
number=0
e2e_start_session 1024x768
for entry in "${cases[@]}"; do
    IFS='|' read -r what data home expected <<<"$entry"
    e2e_log "$what"
    number=$((number + 1))
    dir=$E2E_TMP/case-$number
    mkdir -p "$dir"
    settings=()
    for pair in "XDG_DATA_HOME=$data" "HOME=$home"; do
        value=${pair#*=}
        [[ $value == - ]] && continue
        case $value in
            *.file) : >"$dir/$value" ;;
            *.locked) mkdir "$dir/$value" ;;
            *) mkdir -p "$dir/$value" ;;
        esac
        settings+=("${pair%%=*}=$dir/$value")
    done
    chown -R "$player" "$dir"
    find "$dir" -name '*.locked' -exec chmod 555 {} +
    launch "$dir" "${settings[@]}"
    shown=$(first_window)
    if [[ $expected == nowhere ]]; then
        e2e_expect_eq "$what: the game's first window" "$shown" duzuverezur
        e2e_wait_window '^duzuverezur$'
        e2e_expect_eq "$what: the error box" "$(e2e_box_text "$E2E_WIN" "Datei nicht gefunden.")" "Datei nicht gefunden."
        xdotool key Return
        e2e_wait_window '^Programminfo$'
        where=$(readlink "/proc/$E2E_GAME_PID/cwd")
        [[ $where == *' (deleted)' ]] || e2e_fail "$what: the game runs in $where, a folder that takes files"
        tables=$(find "$dir" -name Highscore.hsf)
        e2e_expect_eq "$what: the tables made" "$tables" ""
    else
        e2e_expect_eq "$what: the game's first window" "$shown" Programminfo
        tables=$(find "$dir" -name Highscore.hsf -size 1300c)
        e2e_expect_eq "$what: the tables made" "$tables" "$dir/$expected/Highscore.hsf"
    fi
    e2e_end_pid "$E2E_GAME_PID"
    E2E_GAME_PID=
    chmod -R u+w "$dir"
done
e2e_end_session
e2e_log "passed"
