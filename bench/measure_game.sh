#!/usr/bin/env bash
# Measures the real game against its targets: start-up to a painted login dialog, peak memory while
# playing, and CPU use while the main window idles shown, minimised and wholly covered, under Xvfb
# (X11); then the same on Wayland under a headless Weston, side by side with X11: start-up, memory,
# and idle CPU shown and not exposed (minimised: a Wayland program cannot place a window over
# another). Start-up and memory stand beside the limiting peer measured in the same runs: a bare Qt
# program that only shows an empty window of the login dialog's size.
#
#   BUILD_DIR    the build folder (default build/)
#   BEFORE_DIR   another build folder, run alternately with BUILD_DIR: its figures are shown as
#                "before" (its bench_game_session must take the same command line)
#   RUNS         sessions of each (default 3); IDLE_SECONDS each idle stretch (default 10)
#   STARTUP_RUNS start-ups of each, to the painted login dialog (default 15)
#   PLATFORMS    "x11 wayland" (default), or one of them
#   NO_BUILD=1   use the programs as they are, without configuring and building
#
# On X11 the real game (tinybramble, with its own start-up) is also timed to its first window on
# screen as a desktop starts it, with a window manager connected (openbox), beside BEFORE_DIR's.
#
# Idle CPU with the game controllers also stands beside the same build with them off (on X11): with
# none connected, and with one (SDL's virtual pad) connected and untouched, its changes told as a
# real pad's device tells them; and beside, one read on the timer, as a pad whose device cannot be
# watched.
#
# Exits non-zero when a run fails or this build leaves out a figure; a figure that only one of the
# two builds gives (BEFORE_DIR older than a figure) is shown and marked, and fails nothing. When it
# fails, the raw figures stay where it says.
set -euo pipefail
cd "$(dirname "$0")/.."

# Inside a display: the runs of one platform, each run's figures appended to <folder>/<name>.txt.
if [[ "${1:-}" == --runs-into ]]; then
  folder=$2
  cd "$PLAY_DIR"
  run() {  # run NAME PROGRAM ARGUMENTS...
    local name=$1; shift
    # A pause first: a process that just ended still takes the machine for a moment (the system
    # reclaims its memory, the display server its windows), which would slow whatever starts next.
    sleep 0.5
    BENCH_LAUNCH_NS=$(date +%s%N) "$@" >>"$folder/$name.txt" 2>>"$folder/$name.log"
  }
  # A player who played before: the start-ups below find the nickname remembered and its progress
  # kept, and every session logs in to a save to read.
  run warmup "$SESSION" --idle-seconds 1
  for _ in $(seq "$STARTUPS"); do
    run bare "$SESSION" --bare
    run text "$SESSION" --bare --with-text
    run after "$SESSION" --startup-only
    [[ -z "$BEFORE" ]] || run before "$BEFORE" --startup-only
  done
  for _ in $(seq "$RUNS"); do
    run after "$SESSION" --idle-seconds "$IDLE"
    [[ -z "$BEFORE" ]] || run before "$BEFORE" --idle-seconds "$IDLE"
    [[ "$folder" == */x11 ]] || continue
    run padsoff "$SESSION" --idle-seconds "$IDLE" --pads off
    run padvirtual "$SESSION" --idle-seconds "$IDLE" --pads virtual
    run padsilent "$SESSION" --idle-seconds "$IDLE" --pads silent
  done
  if [[ "$folder" == */x11 ]]; then
    # As a desktop has it: other clients connected. Placed last: a window manager would move the
    # windows the sessions above cover and uncover.
    openbox >/dev/null 2>&1 &
    manager=$!
    sleep 1
    for _ in $(seq "$STARTUPS"); do
      run firstwindow "$FIRST_WINDOW" "$GAME"
      [[ -z "$BEFORE_GAME" ]] || run firstwindowbefore "$FIRST_WINDOW" "$BEFORE_GAME"
    done
    kill "$manager"
  fi
  exit 0
fi

build="${BUILD_DIR:-build}"
before="${BEFORE_DIR:-}"
platforms="${PLATFORMS:-x11 wayland}"
if [[ -z "${NO_BUILD:-}" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target bench_game_session bench_first_window tinybramble -j "$(nproc)" >/dev/null
fi
export SESSION BEFORE GAME BEFORE_GAME FIRST_WINDOW RUNS="${RUNS:-3}" IDLE="${IDLE_SECONDS:-10}" STARTUPS="${STARTUP_RUNS:-15}"
SESSION="$(realpath "$build")/bench/bench_game_session"
GAME="$(realpath "$build")/tinybramble"
FIRST_WINDOW="$(realpath "$build")/bench/bench_first_window"
BEFORE=
BEFORE_GAME=
[[ -z "$before" ]] || BEFORE="$(realpath "$before")/bench/bench_game_session"
[[ -z "$before" ]] || BEFORE_GAME="$(realpath "$before")/tinybramble"

out="$(mktemp -d)"
weston=
cleanup() {
  local status=$?
  [[ -z "$weston" ]] || kill "$weston" 2>/dev/null || true
  if [[ $status -eq 0 ]]; then rm -rf "$out"; else echo "the raw figures are kept in $out" >&2; fi
}
trap cleanup EXIT
mkdir -p "$out/config" "$out/x11" "$out/wayland" "$out/runtime"
chmod 700 "$out/runtime"

# The game plays a copy of the repository's images/ and map/ (a login keeps the player's progress
# beside the map), with settings of its own.
mkdir "$out/play"
cp -r images map "$out/play/"
rm -rf "$out/play/map/progress"
export PLAY_DIR="$out/play"
export XDG_CONFIG_HOME="$out/config"
if [[ " $platforms " == *" x11 "* ]]; then
  # One X server for all runs.
  env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --runs-into "$out/x11"
fi
if [[ " $platforms " == *" wayland "* ]]; then
  # One compositor for all runs, as large as the X screen, with a folder and socket of its own.
  XDG_RUNTIME_DIR="$out/runtime" weston --backend=headless-backend.so --use-pixman --socket=bramble-bench \
    --width=1280 --height=1024 --idle-time=0 --log="$out/weston.log" &
  weston=$!
  for _ in $(seq 100); do [[ -S "$out/runtime/bramble-bench" ]] && break; sleep 0.1; done
  [[ -S "$out/runtime/bramble-bench" ]] || { echo "Weston did not start: $(cat "$out/weston.log")" >&2; exit 1; }
  env -u DISPLAY XDG_RUNTIME_DIR="$out/runtime" WAYLAND_DISPLAY=bramble-bench QT_QPA_PLATFORM=wayland \
    "$0" --runs-into "$out/wayland"
fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# figure KEY RUNS: the median of KEY over RUNS (x11/after, wayland/bare, ...), or "-" when the runs
# gave none, noted in $out/missing (the before runs' in $out/missing-before: an older build may
# not know the figure).
figure() {
  local runs=$2
  { grep -s "^$1 " "$out/$runs.txt" || true; } | awk '{ print $2 }' | median && return
  echo "-"
  if [[ $runs == */before || $runs == */firstwindowbefore ]]; then
    echo "$1 ($runs)" >>"$out/missing-before"
  else
    echo "$1 ($runs)" >>"$out/missing"
  fi
}
peak_mb() { figure peak_rss_kb "$1" | awk '{ if ($1 == "-") print "-"; else printf "%.1f", $1 / 1024 }'; }
row() { printf "%-44s" "$1"; shift; printf " %14s" "$@"; printf "\n"; }
# calc 'EXPRESSION' NAME=VALUE...: awk's arithmetic on figures, "-" when one of them is "-".
calc() {
  local expression=$1 values=()
  shift
  for v in "$@"; do
    [[ ${v#*=} == - || -z ${v#*=} ]] && { echo "-"; return; }
    values+=(-v "$v")
  done
  awk "${values[@]}" "BEGIN { $expression }"
}
verdict() {
  [[ $1 == - || $2 == - ]] && { echo "NOT MEASURED"; return; }
  awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "MISSED") }'
}
echo "Tiny Bramble RPG, medians: $STARTUPS start-ups and $RUNS sessions of each, idle stretches of ${IDLE} s"

if [[ " $platforms " == *" x11 "* ]]; then
  columns=(after)
  [[ -z "$before" ]] || columns=(before after)
  declare -A startup login cpu minimised covered memory files rasteriser anonymous
  for c in "${columns[@]}"; do
    startup[$c]=$(figure startup_to_login_ms "x11/$c")
    login[$c]=$(figure login_to_game_ms "x11/$c")
    cpu[$c]=$(figure idle_cpu_percent "x11/$c")
    minimised[$c]=$(figure idle_cpu_minimised_percent "x11/$c")
    covered[$c]=$(figure idle_cpu_covered_percent "x11/$c")
    memory[$c]=$(peak_mb "x11/$c")
    rasteriser[$c]=$(figure rss_rasteriser_files_kb "x11/$c")
    files[$c]=$(figure rss_other_files_kb "x11/$c")
    anonymous[$c]=$(figure rss_anonymous_kb "x11/$c")
  done
  bare_startup=$(figure startup_to_login_ms x11/bare)
  bare_memory=$(peak_mb x11/bare)
  text_startup=$(figure startup_to_login_ms x11/text)

  echo
  echo "On X11 (Xvfb):"
  if [[ -n "$before" ]]; then
    row "figure" "before" "after" "bare Qt peer" "target" "after: met?"
  else
    row "figure" "game" "bare Qt peer" "target" "met?"
  fi
  line() {  # line TITLE ARRAY PEER TARGET-TEXT TARGET-VALUE
    local -n values=$2
    local shown=()
    for c in "${columns[@]}"; do shown+=("${values[$c]}"); done
    row "$1" "${shown[@]}" "$3" "$4" "$(verdict "${values[after]}" "$5")"
  }
  ratio=$(calc 'printf "%.2f", s / b' s="${startup[after]}" b="$bare_startup")
  limit=$(calc 'printf "%.1f", 1.6 * b' b="$bare_startup")
  line "start-up to the painted login dialog (ms)" startup "$bare_startup" "<= 1.6 x peer" "$limit"
  login_before=${login[before]:-${login[after]}}
  [[ $login_before != - ]] || login_before=${login[after]}  # a build before the login was timed
  login_target=$(calc 'printf "%.1f", 1.05 * b' b="$login_before")
  line "login, a save read, to the game painted (ms)" login "-" "<= 1.05 x before" "$login_target"
  line "idle CPU, main window shown (% of a core)" cpu "-" "<= 2.5" 2.5
  line "idle CPU, minimised (%)" minimised "-" "<= 0.5" 0.5
  line "idle CPU, wholly covered (%)" covered "-" "<= 0.5" 0.5
  memory_target=${memory[before]:-128}
  [[ $memory_target != - ]] || memory_target=128
  line "peak memory while playing (MB)" memory "$bare_memory" "<= $memory_target" "$memory_target"
  if [[ -n "$before" ]]; then
    echo "beside the build before, the nickname remembered and its progress kept (targets <= 1.05):" \
      "start-up $(calc 'printf "%.2f x: %s", a / b, (a <= 1.05 * b ? "met" : "MISSED")' a="${startup[after]}" b="${startup[before]}")," \
      "login $(calc 'printf "%.2f x: %s", a / b, (a <= 1.05 * b ? "met" : "MISSED")' a="${login[after]}" b="${login[before]}")"
  fi
  echo "start-up: the game takes ${ratio} x the bare window's time; a bare window with a line in each of the login dialog's fonts takes ${text_startup} ms"
  for c in "${columns[@]}"; do
    echo "resident at the end, $c: $(calc 'printf "%.1f MB the software rasteriser'"'"'s code (Mesa, LLVM), %.1f MB other files mapped (libraries, fonts), %.1f MB anonymous (heaps, stacks, textures)", r / 1024, f / 1024, a / 1024' \
      r="${rasteriser[$c]}" f="${files[$c]}" a="${anonymous[$c]}")"
  done
  pads_off=$(figure idle_cpu_percent x11/padsoff)
  pad_virtual=$(figure idle_cpu_percent x11/padvirtual)
  pad_silent=$(figure idle_cpu_percent x11/padsilent)
  calc '
    printf "idle CPU shown, game controllers off / on with none connected / one connected and untouched: %.2f%% / %.2f%% / %.2f%%\n", off, on, one
    printf "  none connected: %+.2f points beside off (target <= +0.1): %s\n", on - off, (on - off <= 0.1 ? "met" : "MISSED")
    printf "  one connected:  %+.2f points beside off (target <= +0.3): %s\n", one - off, (one - off <= 0.3 ? "met" : "MISSED")
    printf "  one whose device cannot be watched, read every 15 ms: %.2f%% (%+.2f points)\n", silent, silent - off' \
    on="${cpu[after]}" off="$pads_off" one="$pad_virtual" silent="$pad_silent"
  first=$(figure first_window_ms x11/firstwindow)
  if [[ -n "$before" ]]; then
    first_before=$(figure first_window_ms x11/firstwindowbefore)
    echo "the real game to its first window, a window manager connected: $first ms, before $first_before ms" \
      "($(calc 'printf "%.2f x", a / b' a="$first" b="$first_before"))"
  else
    echo "the real game to its first window, a window manager connected: $first ms"
  fi
fi

# Wayland beside X11: the same build, the same runs.
if [[ " $platforms " == *" wayland "* ]]; then
  has_x11=$([[ " $platforms " == *" x11 "* ]] && echo 1 || true)
  of() {  # of KEY PLATFORM [RUNS]: a figure, or "-" for a platform not measured
    if [[ $2 == x11 && -z "$has_x11" ]]; then echo "-"; return; fi
    if [[ $1 == peak_mb ]]; then peak_mb "$2/${3:-after}"; else figure "$1" "$2/${3:-after}"; fi
  }
  exposed=$(figure exposed_while_minimised wayland/after)
  echo
  echo "Wayland (headless Weston) beside X11 (Xvfb):"
  row "figure" "X11" "Wayland" "Wayland/X11" "target" "met?"
  side() {  # side TITLE KEY [RUNS]: the two figures, their ratio, against Wayland <= 1.2 x X11
    local x w
    x=$(of "$2" x11 "${3:-}")
    w=$(of "$2" wayland "${3:-}")
    if [[ $x == - ]]; then row "$1" "$x" "$w" "-" "<= 1.2 x X11" "-"; return; fi
    row "$1" "$x" "$w" "$(calc 'printf "%.2f", w / x' w="$w" x="$x")" "<= 1.2 x X11" \
      "$(verdict "$w" "$(calc 'print 1.2 * x' x="$x")")"
  }
  side "start-up to the painted login dialog (ms)" startup_to_login_ms
  side "idle CPU, main window shown (% of a core)" idle_cpu_percent
  side "peak memory while playing (MB)" peak_mb
  not_exposed=$(of idle_cpu_minimised_percent wayland)
  row "idle CPU, not exposed: minimised (%)" "$(of idle_cpu_minimised_percent x11)" "$not_exposed" "-" "<= 0.5" \
    "$( [[ $exposed == 0* ]] && verdict "$not_exposed" 0.5 || echo "MISSED: the window stayed exposed")"
  side "bare Qt peer: start-up (ms)" startup_to_login_ms bare
  side "bare Qt peer: peak memory (MB)" peak_mb bare
fi

# Each figure only one build gives is marked above with "-"; this build's own missing fail.
if [[ -s "$out/missing-before" ]]; then
  echo
  echo "Figures the build before does not give (shown as \"-\"; this build's alone):"
  sed 's/^/  /' "$out/missing-before"
fi
if [[ -s "$out/missing" ]]; then
  echo
  echo "MISSING figures of this build (their targets are not measured):" >&2
  sed 's/^/  /' "$out/missing" >&2
  exit 1
fi
