#!/usr/bin/env bash
# Runs a command on an X screen of its own, WIDTHxHEIGHT, with a window manager (openbox) as a
# player's desktop has one: frames, activation and full screen as players meet them.
#   own_screen.sh 1366x768 tests_ui --gtest_filter=Screens.*
set -euo pipefail
size=$1
shift
export BRAMBLE_OWN_SCREEN=$size
# shellcheck disable=SC2016
exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap "kill $wm 2>/dev/null || true" EXIT
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  "$@"
' own_screen "$@"
