#!/usr/bin/env bash
# Measures the real game under Xvfb against its targets: start-up to a painted login dialog, peak
# memory while playing, and CPU use while the main window idles shown, minimised and wholly
# covered. Start-up and memory stand beside the limiting peer measured in the same runs: a bare Qt
# program that only shows an empty window of the login dialog's size.
#
#   BUILD_DIR    the build folder (default build/)
#   BEFORE_DIR   another build folder, run alternately with BUILD_DIR: its figures are shown as
#                "before" (its bench_game_session must take the same command line)
#   RUNS         sessions of each (default 3); IDLE_SECONDS each idle stretch (default 10)
#   STARTUP_RUNS start-ups of each, to the painted login dialog (default 15)
#   NO_BUILD=1   use the programs as they are, without configuring and building
#
# Idle CPU with the game controllers also stands beside the same build with them off: with none
# connected, and with one (SDL's virtual pad) connected and untouched, its changes told as a real
# pad's device tells them; and beside, one read on the timer, as a pad whose device cannot be watched.
#
# Exits non-zero when a run fails or leaves out a figure.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
before="${BEFORE_DIR:-}"
runs="${RUNS:-3}"
idle="${IDLE_SECONDS:-10}"
startups="${STARTUP_RUNS:-15}"

if [[ -z "${NO_BUILD:-}" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target bench_game_session -j "$(nproc)" >/dev/null
fi
session="$(realpath "$build")/bench/bench_game_session"
[[ -z "$before" ]] || before="$(realpath "$before")/bench/bench_game_session"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/config"

# One X server for all runs; the game plays the repository's images/ and map/ (it reads them and
# saves nothing), with settings of its own: a first start.
export XDG_CONFIG_HOME="$out/config"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -e
  run() {  # run NAME PROGRAM ARGUMENTS...: one run, its figures kept
    local name=$1; shift
    # A pause first: a process that just ended still takes the machine for a moment (the system
    # reclaims its memory, the X server its windows), which would slow whatever starts next.
    sleep 0.5
    BENCH_LAUNCH_NS=$(date +%s%N) "$@" >>"'"$out"'/$name.txt" 2>>"'"$out"'/$name.log"
  }
  for i in $(seq '"$startups"'); do
    run bare "'"$session"'" --bare
    run text "'"$session"'" --bare --with-text
    run after "'"$session"'" --startup-only
    if [[ -n "'"$before"'" ]]; then run before "'"$before"'" --startup-only; fi
  done
  for i in $(seq '"$runs"'); do
    run after "'"$session"'" --idle-seconds '"$idle"'
    run padsoff "'"$session"'" --idle-seconds '"$idle"' --pads off
    run padvirtual "'"$session"'" --idle-seconds '"$idle"' --pads virtual
    run padsilent "'"$session"'" --idle-seconds '"$idle"' --pads silent
    if [[ -n "'"$before"'" ]]; then run before "'"$before"'" --idle-seconds '"$idle"'; fi
  done'

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figure() {  # figure KEY NAME: the median of KEY over the runs of NAME; fails when it is missing
  grep "^$1 " "$out/$2.txt" | awk '{ print $2 }' | median || { echo "no $1 in the $2 runs" >&2; exit 1; }
}
peak_mb() { figure peak_rss_kb "$1" | awk '{ printf "%.1f", $1 / 1024 }'; }

columns=(after)
[[ -z "$before" ]] || columns=(before after)
declare -A startup cpu minimised covered memory files rasteriser anonymous
for c in "${columns[@]}"; do
  startup[$c]=$(figure startup_to_login_ms "$c")
  cpu[$c]=$(figure idle_cpu_percent "$c")
  minimised[$c]=$(figure idle_cpu_minimised_percent "$c")
  covered[$c]=$(figure idle_cpu_covered_percent "$c")
  memory[$c]=$(peak_mb "$c")
  rasteriser[$c]=$(figure rss_rasteriser_files_kb "$c")
  files[$c]=$(figure rss_other_files_kb "$c")
  anonymous[$c]=$(figure rss_anonymous_kb "$c")
done
bare_startup=$(figure startup_to_login_ms bare)
bare_memory=$(peak_mb bare)

text_startup=$(figure startup_to_login_ms text)
echo "Tiny Bramble RPG under Xvfb, medians: $startups start-ups and $runs sessions of each, idle stretches of ${idle} s"
row() { printf "%-44s" "$1"; shift; printf " %14s" "$@"; printf "\n"; }
if [[ -n "$before" ]]; then
  row "figure" "before" "after" "bare Qt peer" "target" "after: met?"
else
  row "figure" "game" "bare Qt peer" "target" "met?"
fi
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "MISSED") }'; }
line() {  # line TITLE ARRAY PEER TARGET-TEXT TARGET-VALUE
  local -n values=$2
  local shown=()
  for c in "${columns[@]}"; do shown+=("${values[$c]}"); done
  row "$1" "${shown[@]}" "$3" "$4" "$(verdict "${values[after]}" "$5")"
}
ratio=$(awk -v s="${startup[after]}" -v b="$bare_startup" 'BEGIN { printf "%.2f", s / b }')
limit=$(awk -v b="$bare_startup" 'BEGIN { printf "%.1f", 1.6 * b }')
line "start-up to the painted login dialog (ms)" startup "$bare_startup" "<= 1.6 x peer" "$limit"
line "idle CPU, main window shown (% of a core)" cpu "-" "<= 2.5" 2.5
line "idle CPU, minimised (%)" minimised "-" "<= 0.5" 0.5
line "idle CPU, wholly covered (%)" covered "-" "<= 0.5" 0.5
memory_target=${memory[before]:-128}
line "peak memory while playing (MB)" memory "$bare_memory" "<= $memory_target" "$memory_target"
echo "start-up: the game takes ${ratio} x the bare window's time; a bare window with a line in each of the login dialog's fonts takes ${text_startup} ms"
for c in "${columns[@]}"; do
  awk -v c="$c" -v r="${rasteriser[$c]}" -v f="${files[$c]}" -v a="${anonymous[$c]}" 'BEGIN {
    printf "resident at the end, %s: %.1f MB the software rasteriser'"'"'s code (Mesa, LLVM), %.1f MB other files mapped (libraries, fonts), %.1f MB anonymous (heaps, stacks, textures)\n", c, r / 1024, f / 1024, a / 1024 }'
done
pads_off=$(figure idle_cpu_percent padsoff)
pad_virtual=$(figure idle_cpu_percent padvirtual)
pad_silent=$(figure idle_cpu_percent padsilent)
awk -v on="${cpu[after]}" -v off="$pads_off" -v one="$pad_virtual" -v silent="$pad_silent" 'BEGIN {
  printf "idle CPU shown, game controllers off / on with none connected / one connected and untouched: %.2f%% / %.2f%% / %.2f%%\n", off, on, one
  printf "  none connected: %+.2f points beside off (target <= +0.1): %s\n", on - off, (on - off <= 0.1 ? "met" : "MISSED")
  printf "  one connected:  %+.2f points beside off (target <= +0.3): %s\n", one - off, (one - off <= 0.3 ? "met" : "MISSED")
  printf "  one whose device cannot be watched, read every 15 ms: %.2f%% (%+.2f points)\n", silent, silent - off }'
