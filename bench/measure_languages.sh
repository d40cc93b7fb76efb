#!/usr/bin/env bash
# Start-up to the painted login dialog and the peak resident memory of that start-up in every
# language beside English, under Xvfb: the real game's start-up (bench_game_session --startup-only),
# each language started in turn with the desktop's LANGUAGE set to it, round after round, so the
# languages are measured alternately in one sitting. Prints the median of each beside English's,
# as a ratio and a difference, against the targets (start-up <= 1.05 x English, memory <= +5 MB);
# exits non-zero when a run fails or a target is missed.
#   BUILD_DIR the build folder (default build/); ROUNDS start-ups of each language (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
rounds=${ROUNDS:-15}
languages=(en zh_TW zh_CN ja ko es de fr pt_BR)

if [[ "${1:-}" == --inside ]]; then
  work=$2
  for ((round = 0; round < rounds; ++round)); do
    for language in "${languages[@]}"; do
      config=$(mktemp -d -p "$work")
      sleep 0.3  # the last process's teardown takes the machine for a moment
      BENCH_LAUNCH_NS=$(date +%s%N) XDG_CONFIG_HOME=$config LANGUAGE=$language LANG=C.UTF-8 LC_ALL= \
        /usr/bin/time -f "peak_rss_kb %M" "$build/bench/bench_game_session" --startup-only \
        >>"$work/$language.txt" 2>>"$work/$language.txt" || { echo "a start-up in $language failed" >&2; exit 1; }
    done
  done
  exit 0
fi

cmake --build "$build" --target bench_game_session tinybramble_lrelease >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$work"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figure() { grep "^$2 " "$work/$1.txt" | awk '{ print $2 }' | median; }
english_ms=$(figure en startup_to_login_ms)
english_kb=$(figure en peak_rss_kb)
status=0
printf '%-7s %12s %8s %14s %10s\n' language "start-up ms" ratio "peak RSS MB" "vs en MB"
for language in "${languages[@]}"; do
  ms=$(figure "$language" startup_to_login_ms)
  kb=$(figure "$language" peak_rss_kb)
  [[ -n "$ms" && -n "$kb" ]] || { echo "no figures for $language" >&2; exit 1; }
  ratio=$(awk -v a="$ms" -v b="$english_ms" 'BEGIN { printf "%.3f", a / b }')
  more=$(awk -v a="$kb" -v b="$english_kb" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
  verdict=met
  awk -v r="$ratio" -v m="$more" 'BEGIN { exit !(r <= 1.05 && m <= 5) }' || { verdict="NOT met"; status=1; }
  printf '%-7s %12.1f %8s %14.1f %10s  %s\n' "$language" "$ms" "$ratio" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "$more" \
    "$([[ $language == en ]] && echo "(English)" || echo "$verdict")"
done
echo "medians of $rounds start-ups of each language, alternately; targets: <= 1.05 x English, <= +5 MB"
exit $status
