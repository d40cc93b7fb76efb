#!/usr/bin/env bash
# Builds and runs the whole test suite: installs what is missing, builds incrementally, and runs
#   - the release build on X11 (under Xvfb when there is no display): everything but the window
#     tests: the layers' own tests, the installed game and its package, the benchmarks' check and
#     the scale and full-screen tests with real input;
#   - the release build's window tests on Wayland (a real compositor, headless);
#   - the whole suite but the real-input tests under AddressSanitizer + UndefinedBehaviorSanitizer,
#     on X11: the window tests run there;
#   - the map file's and the TMX map's fuzzers for a bounded time each.
# Every test thus runs at least once on each display system it concerns, without a third build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh --tests

jobs=$(nproc)
# Most tests spend their time waiting on a display server or on real time: twice as many at once
# as there are cores keeps the cores busy.
test_jobs=$((jobs * 2))
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

run_with_display() {
  # -noreset: the server would otherwise restart whenever its last client leaves, refusing the
  # test programs that connect in that moment.
  # A screen large enough for the game's window at x3.
  if [[ -n "${DISPLAY:-}" ]]; then "$@"; else xvfb-run -a -s "-screen 0 2560x1600x24 -noreset" "$@"; fi
}

log="$(mktemp)"
trap 'rm -f "$log"' EXIT

echo "== Tests on X11 (the window tests follow on Wayland and under the sanitizers)"
run_with_display ctest --test-dir build --output-on-failure -j "$test_jobs" -LE '^ui$' | tee -a "$log"

echo "== The windows' tests on Wayland, each under a headless Weston of its own"
# The translations' check is not a window test.
BRAMBLE_TEST_PLATFORM=wayland ctest --test-dir build --output-on-failure -j "$test_jobs" -L '^(view|ui)$' \
  -E '^Translations$' | tee -a "$log"

echo "== The whole suite under AddressSanitizer + UndefinedBehaviorSanitizer, but the real-input tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRAMBLE_SANITIZE=ON -DBRAMBLE_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
# Leaks are looked for too; only the system libraries named in the suppression file are excused.
# intercept_tls_get_addr=0: GCC 12's runtime sometimes takes a thread's dynamic TLS block for an
# old glibc header and its leak check then crashes at exit ("Tracer caught signal 11") after a
# test has passed.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_with_display ctest --test-dir build-asan --output-on-failure -j "$test_jobs" -LE '^screens$' | tee -a "$log"

echo "== Fuzzing the map reader, the region and stamps readers and the TMX reader"
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/corpus build-fuzz/tmx-corpus build-fuzz/region-corpus
./build-fuzz/map_reader_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -max_len=70000 -print_final_stats=1 \
  build-fuzz/corpus fuzz/seeds 2>&1 | tail -n 12
ASAN_OPTIONS=quarantine_size_mb=16 ./build-fuzz/region_text_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -max_len=70000 \
  -print_final_stats=1 build-fuzz/region-corpus fuzz/region-seeds 2>&1 | tail -n 12
# The memory limit is far below what one unbounded layer or entity would take: a bound that gives
# way fails the run.
ASAN_OPTIONS=quarantine_size_mb=16 ./build-fuzz/tmx_reader_fuzz -max_total_time="${FUZZ_SECONDS:-30}" \
  -max_len=131072 -rss_limit_mb=256 -print_final_stats=1 build-fuzz/tmx-corpus fuzz/tmx-seeds 2>&1 | tail -n 12

# ctest stops the script on a failure, so reaching here means every test passed.
total=$(grep -oE 'tests passed, 0 tests failed out of [0-9]+' "$log" | awk '{ n += $NF } END { print n + 0 }')
skipped=$(grep -cE 'Test +#[0-9]+: .*Skipped' "$log" || true)
echo "Summary: $((total - skipped)) passed, 0 failed, ${skipped} skipped"
