# Helpers of the start-up and sound benchmarks. Sourced, not run.
#
# bench_session: a private X server with openbox, and a private sound server
# with a null sink in the game's own sound format, so that what the game plays can be recorded
# sample for sample. Everything started here ends with the script (bench_end).
set -euo pipefail

bench_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench_pids=()
bench_work="$(mktemp -d)"
bench_end() {
  local i
  for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do kill "${bench_pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$bench_work"
}
trap bench_end EXIT

# bench_install COMMAND PACKAGE: installs the Debian package when the command is missing. The
# benchmarks' own tools are installed here, not by script/bootstrap: no test needs them.
bench_install() {
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "bench: installing $2"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$2" >/dev/null
}

bench_session() {
  mkdir -p "$bench_work/runtime" "$bench_work/home"
  chmod 700 "$bench_work/runtime"
  export XDG_RUNTIME_DIR="$bench_work/runtime" HOME="$bench_work/home"
  unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  # BENCH_SESSION_BUS=1: a private session bus, as a desktop session has one. Without it, every
  # program that asks for the bus (both toolkits' accessibility bridges do, before the window
  # shows) first tries to start one and waits for that to fail.
  if [ -n "${BENCH_SESSION_BUS:-}" ]; then
    bench_install dbus-daemon dbus-daemon
    local bus_pipe address=
    exec {bus_pipe}< <(exec dbus-daemon --session --nofork --nopidfile --print-address=3 3>&1 >/dev/null 2>&1)
    bench_pids+=($!)
    read -r -t 30 address <&"$bus_pipe" || true
    exec {bus_pipe}<&-
    [ -n "$address" ] || { echo "bench: the session bus did not start" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS="$address"
  fi
  # BENCH_DISPLAY=:N: the caller's X display in place of a private Xvfb. openbox is started
  # there only where no window manager runs yet.
  if [ -n "${BENCH_DISPLAY:-}" ]; then
    export DISPLAY="$BENCH_DISPLAY"
    xprop -root >/dev/null 2>&1 || { echo "bench: cannot reach BENCH_DISPLAY=$BENCH_DISPLAY" >&2; exit 1; }
  else
    bench_start_xvfb
  fi
  if ! bench_window_manager_runs; then
    # Ready once it runs its startup command, which it does last: a window mapped after it has
    # announced itself but before that may never be shown.
    openbox --startup "touch $bench_work/openbox.ready" >"$bench_work/openbox.log" 2>&1 &
    bench_pids+=($!)
    for _ in $(seq 600); do [ -e "$bench_work/openbox.ready" ] && break; sleep 0.05; done
    [ -e "$bench_work/openbox.ready" ] || { cat "$bench_work/openbox.log" >&2; echo "bench: openbox did not start" >&2; exit 1; }
  fi

  # While nothing plays, a null sink renders ahead in large blocks; a muted stream of silence
  # keeps it running in small ones, as a sound card's output runs.
  export PULSE_SERVER="unix:$bench_work/runtime/native"
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-level=error \
    --load="module-null-sink sink_name=null rate=22050 channels=1 format=u8" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$bench_work/runtime/native" \
    >"$bench_work/pulseaudio.log" 2>&1 &
  bench_pulse_pid=$!
  bench_pids+=($!)
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pacat --playback --raw --format=u8 --rate=22050 --channels=1 --latency-msec=20 --volume=0 /dev/zero \
    2>"$bench_work/pacat.log" &
  bench_pids+=($!)
}

# A private Xvfb (its screen BENCH_SCREEN, default 1280x1024x24), which picks a free display number itself and writes it to the pipe read here
# once it takes connections: the read waits for that line, for at most 30 s, and ends early when
# Xvfb exits without one.
bench_start_xvfb() {
  local display_pipe number=
  exec {display_pipe}< <(exec Xvfb -displayfd 3 -screen 0 "${BENCH_SCREEN:-1280x1024x24}" -nolisten tcp 3>&1 >"$bench_work/xvfb.log" 2>&1)
  bench_pids+=($!)
  read -r -t 30 number <&"$display_pipe" || true
  exec {display_pipe}<&-
  [[ $number =~ ^[0-9]+$ ]] || { cat "$bench_work/xvfb.log" >&2; echo "bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
}

# The root's check window names a window manager; one that has ended leaves it behind, naming a
# window that is gone.
bench_window_manager_runs() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$check" ] && xprop -id "$check" >/dev/null 2>&1
}

# bench_build TARGET...: the game and the benchmarks' helpers, built as a release would be.
bench_build() {
  bench_dir="${BUILD_DIR:-$bench_root/build-bench}"
  cmake -S "$bench_root" -B "$bench_dir" -G Ninja -DDUZUVEREZUR_BENCH=ON >/dev/null
  cmake --build "$bench_dir" --parallel 2 --target "$@" >/dev/null
}

# Context switches of all the threads of a process, summed: each wake-up is one.
bench_switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}
# The same per thread, as "name switches" lines.
bench_switches_by_thread() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "$(cat "$task/comm" 2>/dev/null) $(awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }' "$task/status" 2>/dev/null)"
  done
}
# bench_rate PID SWITCHES SECONDS: the process's wake-ups a second since it had SWITCHES.
bench_rate() { awk -v a="$2" -v b="$(bench_switches "$1")" -v t="$3" 'BEGIN { printf "%.2f", (b - a) / t }'; }
bench_status_kib() { awk -v key="$2:" '$1 == key { print $2 }' /proc/"$1"/status; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# bench_play GAME OUT ROUNDS PACE...: one sitting at the game, as a player has it, with sound
# on. The information dialog is closed; then BENCH_IDLE seconds (default 20) without input
# before a game; a new game; ROUNDS rounds of one click of each kind, PACE seconds apart (the
# paces are taken in turn); BENCH_IDLE seconds without input during the game; and the memory
# read BENCH_SETTLE seconds (default 30) after the last click. What the null sink played is
# recorded all along. Prints key=value lines; OUT keeps the recording, the click times and the
# wake-ups per thread. The sound server's wake-ups are counted over the same idle stretches.
# BENCH_RECORD=0 plays without the recording, and prints no figures of the sounds: the
# recording is a stream of the server's own (from the null sink's monitor, in 10 ms pieces),
# and once the game has played, the server hands it out more busily.
bench_play() {
  local game=$1 out=$2 rounds=$3
  shift 3
  local paces=("$@") idle=${BENCH_IDLE:-20} settle=${BENCH_SETTLE:-30}
  mkdir -p "$out/work"
  : >"$out/clicks"
  local recorder=
  if [ "${BENCH_RECORD:-1}" != 0 ]; then
    python3 "$bench_root/bench/sound_recorder.py" "$out/rec" &
    recorder=$!
  fi
  (cd "$out/work" && exec "$game") >"$out/game.log" 2>&1 &
  local pid=$!
  local win info
  win=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Duzuverezur V1\.0$' | head -1)
  info=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Programminfo$' | head -1)
  xdotool mousemove --window "$info" 196 424 click 1 mousemove 1270 1010
  for _ in $(seq 100); do
    xdotool search --onlyvisible --all --pid "$pid" --name '^Programminfo$' >/dev/null 2>&1 || break
    sleep 0.05
  done
  sleep 1
  local before during server
  before=$(bench_switches "$pid")
  server=$(bench_switches "$bench_pulse_pid")
  sleep "$idle"
  echo "idle_before_wakeups_per_s=$(awk -v a="$before" -v b="$(bench_switches "$pid")" -v t="$idle" 'BEGIN { printf "%.2f", (b - a) / t }')"
  echo "server_idle_before_wakeups_per_s=$(bench_rate "$bench_pulse_pid" "$server" "$idle")"

  local menu
  menu=$(( $(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p') - 450 ))
  xdotool key --window "$win" alt+s n
  sleep 0.5
  # The kinds of click: a slot exchange ("Change"), a refused exchange on the border ("Fehler"),
  # a rotation ("Turn"), and a swivel with each button ("Change"; "Change" then "klick").
  local kinds=("1 103 $((175 + menu))" "1 39 $((175 + menu))" "3 103 $((175 + menu))"
               "1 120 $((125 + menu))" "3 120 $((125 + menu))" "2 120 $((125 + menu))")
  local n=0 kind button x y
  for ((round = 0; round < rounds; round++)); do
    for kind in "${kinds[@]}"; do
      read -r button x y <<<"$kind"
      date +%s%N >>"$out/clicks"
      xdotool mousemove --window "$win" "$x" "$y" click "$button" mousemove 1270 1010
      sleep "${paces[n % ${#paces[@]}]}"
      n=$((n + 1))
    done
  done
  local last
  last=$(date +%s)
  bench_switches_by_thread "$pid" >"$out/threads.before"
  during=$(bench_switches "$pid")
  server=$(bench_switches "$bench_pulse_pid")
  sleep "$idle"
  echo "idle_during_wakeups_per_s=$(awk -v a="$during" -v b="$(bench_switches "$pid")" -v t="$idle" 'BEGIN { printf "%.2f", (b - a) / t }')"
  echo "server_idle_during_wakeups_per_s=$(bench_rate "$bench_pulse_pid" "$server" "$idle")"
  bench_switches_by_thread "$pid" >"$out/threads.after"
  sleep $((settle - ($(date +%s) - last) > 0 ? settle - ($(date +%s) - last) : 0))
  echo "played_vmhwm_kib=$(bench_status_kib "$pid" VmHWM)"
  echo "played_rssanon_kib=$(bench_status_kib "$pid" RssAnon)"
  echo "threads=$(ls /proc/"$pid"/task | wc -l)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$recorder" ] || return 0
  kill "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
  python3 "$bench_root/bench/recorded_sounds.py" "$out/rec" --clicks "$out/clicks"
}
