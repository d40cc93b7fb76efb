#!/usr/bin/env bash
# Measures the game under Xvfb against its targets: start-up to a painted login dialog, peak memory
# while playing, and CPU use while the main window idles. Each figure is printed beside its target
# and, for start-up and memory, beside the limiting peer measured in the same run: a bare Qt
# program that only shows an empty window of the login dialog's size.
# BUILD_DIR chooses the build folder (default build/); RUNS the number of runs (default 3);
# IDLE_SECONDS the idle window (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
runs="${RUNS:-3}"
idle="${IDLE_SECONDS:-10}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_game_session -j "$(nproc)" >/dev/null
session="$PWD/$build/bench/bench_game_session"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# All runs share one X server; the game runs from the repository root, where images/ and map/ are.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -e
  for i in $(seq '"$runs"'); do
    BENCH_LAUNCH_NS=$(date +%s%N) /usr/bin/time -v "'"$session"'" --bare >>"'"$out"'/bare.txt" 2>>"'"$out"'/bare.time"
    BENCH_LAUNCH_NS=$(date +%s%N) /usr/bin/time -v "'"$session"'" --idle-seconds '"$idle"' \
      >>"'"$out"'/game.txt" 2>>"'"$out"'/game.time"
  done'

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figure() { grep "^$1 " "$2" | awk '{ print $2 }' | median; }
rss() { grep "Maximum resident set size" "$1" | awk '{ print $NF }' | sort -n | tail -1; }

startup=$(figure startup_to_login_ms "$out/game.txt")
startup_bare=$(figure startup_to_login_ms "$out/bare.txt")
cpu=$(figure idle_cpu_percent "$out/game.txt")
mem_kb=$(rss "$out/game.time")
mem_bare_kb=$(rss "$out/bare.time")

echo "Tiny Bramble RPG under Xvfb, $runs runs (medians; memory: the largest peak), idle window ${idle} s"
awk -v s="$startup" -v sb="$startup_bare" -v c="$cpu" -v m="$mem_kb" -v mb="$mem_bare_kb" 'BEGIN {
  printf "%-34s %10s %10s %12s %14s\n", "figure", "game", "target", "game/target", "bare Qt peer"
  printf "%-34s %10.0f %10d %12.2f %14.0f\n", "start-up to login dialog (ms)", s, 500, s / 500, sb
  printf "%-34s %10.1f %10d %12.2f %14.1f\n", "peak memory while playing (MB)", m / 1024, 150, m / 1024 / 150, mb / 1024
  printf "%-34s %10.1f %10d %12.2f %14s\n", "idle CPU in the main window (%)", c, 10, c / 10, "-"
  printf "start-up game/peer %.2f, memory game/peer %.2f\n", s / sb, m / mb
}'
