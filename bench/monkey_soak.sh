#!/usr/bin/env bash
# A long monkey run through the real windows (tests/ui/MonkeyTest.cpp): actions per second,
# resident memory after warm-up (the first tenth of the run) and at the end, and the growth that
# makes per hour. Usage: bench/monkey_soak.sh [minutes] [seed]   (default 10 minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
seed=${2:-20261216}
# About 27 actions a second on the 2-core machine.
events=$((minutes * 60 * 27))
cmake --build build --target tests_ui >/dev/null
TINYBRAMBLE_MONKEY_SEED=$seed TINYBRAMBLE_MONKEY_EVENTS=$events \
  xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/tests_ui --gtest_filter='Monkey.*' | grep -E '^monkey:|PASSED|FAILED'
