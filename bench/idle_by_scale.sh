#!/usr/bin/env bash
# Idle CPU and peak memory of the real game by window scale, beside another build, alternately, with
# the window peers of the memory (bench_window_peer: a bare window, and one holding the view's
# OpenGL) in the same sitting. Every run is pinned to the same cores, llvmpipe to as many threads.
#
#   BUILD_DIR   this build (default build/)      BEFORE_DIR  the build to stand beside (required)
#   SCALES      "1 2 3" (default)                PAIRS       alternated pairs at each scale (default 4)
#   IDLE_SECONDS each idle stretch (default 8)   CORES       taskset's list (default 4-7)
#
# Both builds' bench_game_session must take --scale (build BEFORE_DIR with this bench/game_session.cpp).
# Prints, by scale, the median and the range of each build's figures and their ratio; keeps the raw
# figures in the folder it names. Exits 1 when a run gave no figure.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${BUILD_DIR:-build}")
before=$(realpath "${BEFORE_DIR:?BEFORE_DIR: the build to stand beside}")
scales=${SCALES:-1 2 3}
pairs=${PAIRS:-4}
idle=${IDLE_SECONDS:-8}
cores=${CORES:-4-7}
threads=$(taskset -c "$cores" nproc)

if [[ "${1:-}" != --inside ]]; then
  out=$(mktemp -d)
  echo "raw figures: $out"
  # One X server, large enough for x3.
  xvfb-run -a -s "-screen 0 3200x2400x24" env OUT="$out" "$0" --inside
  exit $?
fi

# The game plays a copy of images/ and map/, with settings of its own.
play=$(mktemp -d)
cp -r images map "$play/"
rm -rf "$play/map/progress"
export XDG_CONFIG_HOME="$play/config" LP_NUM_THREADS=$threads
cd "$play"
run() {  # run FILE PROGRAM ARGUMENTS...
  local file=$1; shift
  sleep 0.5  # the run before ends wholly first
  taskset -c "$cores" "$@" >>"$OUT/$file.txt" 2>>"$OUT/$file.log"
}
run warmup "$build/bench/bench_game_session" --idle-seconds 1
for scale in $scales; do
  for _ in $(seq "$pairs"); do
    run "after_x$scale" "$build/bench/bench_game_session" --idle-seconds "$idle" --scale "$scale"
    run "before_x$scale" "$before/bench/bench_game_session" --idle-seconds "$idle" --scale "$scale"
  done
done
for _ in $(seq "$pairs"); do
  run peer_bare "$build/bench/bench_window_peer"
  run peer_gl "$build/bench/bench_window_peer" --gl
done

stats() {  # stats KEY FILE: "median (min-max)"
  grep "^$1 " "$OUT/$2.txt" | awk '{ print $2 }' | sort -n | awk '
    { v[NR] = $1 } END { if (NR == 0) { print "-"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f (%.2f-%.2f)", m, v[1], v[NR] }'
}
ratio() { awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.3f", a / b }'; }
missing=0
echo "Idle CPU (% of a core) and peak memory (kB), medians (ranges) of $pairs alternated pairs, ${idle} s idle stretches, cores $cores:"
printf "%-6s %-28s %-24s %-24s %-8s\n" scale figure before after after/before
for scale in $scales; do
  for key in idle_cpu_percent idle_cpu_minimised_percent idle_cpu_covered_percent peak_rss_kb; do
    a=$(stats "$key" "after_x$scale"); b=$(stats "$key" "before_x$scale")
    [[ $a != - && $b != - ]] || missing=1
    printf "%-6s %-28s %-24s %-24s %-8s\n" "x$scale" "$key" "$b" "$a" "$(ratio "$a" "$b")"
  done
done
for peer in bare gl; do
  p=$(stats peak_rss_kb "peer_$peer")
  [[ $p != - ]] || missing=1
  echo "peer $peer: peak_rss_kb $p"
done
exit $missing
