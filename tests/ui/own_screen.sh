#!/usr/bin/env bash
# Runs a command on an X screen of its own, WIDTHxHEIGHT, with a window manager (openbox) as a
# player's desktop has one: frames, activation and full screen as players meet them.
#   own_screen.sh 1366x768 tests_ui --gtest_filter=Screens.*
# The server picks a free display number itself (-displayfd), so that screens started at the same
# moment never take the same one.
set -euo pipefail
size=$1
shift
export BRAMBLE_OWN_SCREEN=$size

work=$(mktemp -d)
server=
wm=
cleanup() {
  [[ -z "$wm" ]] || kill "$wm" 2>/dev/null || true
  [[ -z "$server" ]] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
read -r -t 30 number <"$work/display" || { cat "$work/server.log" >&2; echo "own_screen.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$@"
