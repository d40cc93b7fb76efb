#!/usr/bin/env bash
# The real game's painting outlives the end of its session: painted with real input, then ended by
# SIGTERM (a logout), SIGHUP (its terminal closed) or its X server gone. The game ends cleanly on
# the signals; each time the painting is kept beside the map, the map file untouched, and the next
# start brings it back, shown unsaved. A progress that cannot be written (its disk full, its folder
# gone) holds no end up: the game ends within 2 s of the signal and says why on the terminal. A
# signal while the start-up question about a kept painting is open leaves the kept copy as it was.
# Runs inside own_screen.sh (an X screen, a window manager).
#   end_of_session_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")

work=$(mktemp -d)
game_pid=
extra_server=
mounted=
cleanup() {
  [[ -z "$game_pid" ]] || kill -9 "$game_pid" 2>/dev/null || true
  [[ -z "$extra_server" ]] || kill "$extra_server" 2>/dev/null || true
  [[ -z "$mounted" ]] || umount -l "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$source/images" "$source/map" "$work/"
rm -rf "$work/map/progress"
export XDG_CONFIG_HOME="$work/config" LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8
kept="$work/map/mapdata.map.recovery"
cp "$work/map/mapdata.map" "$work/original.map"

key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
window_named() { xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1; }

# The game's terminal output goes to $work/said; FILE_LIMIT, when set, is its file-size limit.
start_game() {
  (cd "$work" && { [[ -z "${FILE_LIMIT:-}" ]] || { trap "" XFSZ; ulimit -f "$FILE_LIMIT"; }; } && exec "$build/tinybramble" --scale 1 2>"$work/said") &
  game_pid=$!
  timeout 20 bash -c "until xdotool search --onlyvisible --name '^Log in\$' >/dev/null 2>&1; do sleep 0.2; done" ||
    fail "no login dialog"
  sleep 1
}

# Logs in, unlocks the editor, opens it and fills the area under the view's middle.
paint() {
  key Return
  local main
  main=$(timeout 20 bash -c "until xdotool search --onlyvisible --name '^Tiny Bramble RPG' 2>/dev/null | tail -1 | grep .; do sleep 0.2; done") ||
    fail "no game window"
  sleep 1
  key Return
  xdotool type --delay 30 mapforge
  key Escape
  xdotool mousemove --window "$main" 25 25 click 1
  sleep 1
  key f
  xdotool mousemove --window "$main" 260 300 click 1
  timeout 5 bash -c "until [[ -s '$kept' ]]; do sleep 0.1; done" || fail "the painting was not kept within seconds"
}

# The game ended; the painting is kept whole and the map file is as it was.
check_kept() {
  [[ -s "$kept" ]] || fail "$1: nothing kept"
  head -c 22 "$kept" | grep -q "^TinyBramble painting 1" || fail "$1: the kept file is not whole"
  cmp -s "$work/map/mapdata.map" "$work/original.map" || fail "$1: the map file was changed"
}

# The next start asks; Enter brings the painting back, and the window shows it unsaved.
# The question about the kept painting is on screen (its box bears the game's name alone).
question_shown() {
  timeout 20 bash -c "until xdotool search --onlyvisible --name '^Tiny Bramble RPG\$' >/dev/null 2>&1; do sleep 0.2; done"
}

check_brought_back() {
  start_game
  question_shown || fail "$1: the next start did not ask"
  key Return   # the question's default: bring it back
  key Return   # log in
  timeout 20 bash -c "until xdotool search --onlyvisible --name '^Tiny Bramble RPG\\*' >/dev/null 2>&1; do sleep 0.2; done" ||
    fail "$1: the next start did not show the painting unsaved"
  echo "-- $1: brought back, unsaved"
}

for signal in TERM HUP; do
  echo "-- SIG$signal"
  rm -f "$kept"
  start_game
  paint
  kill -"$signal" "$game_pid"
  status=0
  timeout 10 tail --pid="$game_pid" -f /dev/null || fail "SIG$signal: the game did not end"
  wait "$game_pid" || status=$?
  game_pid=
  [[ $status == 0 ]] || fail "SIG$signal: the game ended with status $status, not cleanly"
  check_kept "SIG$signal"
  check_brought_back "SIG$signal"
  kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=
done

echo "-- the X server gone"
rm -f "$kept"
main_display=$DISPLAY
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
extra_server=$!
read -r -t 30 number <"$work/display" || fail "no second X server"
export DISPLAY=":$number"
start_game
paint
kill "$extra_server"; wait "$extra_server" || true; extra_server=
timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the game did not end with its X server"
wait "$game_pid" || true
game_pid=
check_kept "the X server gone"
export DISPLAY=$main_display
check_brought_back "the X server gone"
kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=
# Sends the signal and waits at most `seconds` for the game to end.
end_within() {
  local signal=$1 seconds=$2 what=$3
  local started=$EPOCHREALTIME
  kill -"$signal" "$game_pid"
  timeout "$seconds" tail -s 0.05 --pid="$game_pid" -f /dev/null || fail "$what: the game did not end within ${seconds} s"
  echo "   ($what: ended in $(echo "$EPOCHREALTIME - $started" | bc) s)"
  wait "$game_pid" || true
  game_pid=
}

echo "-- a signal while the start-up question is open"
rm -f "$kept" "$kept".broken-*
start_game
paint
kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=
cp "$kept" "$work/kept-before"
for signal in TERM HUP; do
  start_game   # the question about the kept painting is open now
  question_shown || fail "SIG$signal: no question asked"
  end_within "$signal" 2 "SIG$signal during the question"
  cmp -s "$kept" "$work/kept-before" || fail "SIG$signal during the question: the kept copy changed or went"
  echo "-- SIG$signal during the question: ended, the kept copy as it was"
done
rm -f "$kept"

echo "-- a progress that cannot be written"
progress="$work/map/progress"
# A second X server of its own for the game, to be killed under it.
own_server() {
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  extra_server=$!
  read -r -t 30 number <"$work/display" || fail "no second X server"
  export DISPLAY=":$number"
}

for how in full gone; do
  for signal in TERM HUP X; do
    rm -rf "$progress"
    mkdir -p "$progress"
    limit=
    if [[ $how == full ]]; then
      if [[ $(id -u) == 0 ]] && mount -t tmpfs -o size=16k tmpfs "$progress" 2>/dev/null; then
        mounted=$progress
        head -c 16384 /dev/zero >"$progress/filler" 2>/dev/null || true   # full to the last block
      else
        limit=1   # a file-size limit of 1 KB, as a full disk stops a write
      fi
    fi
    ending="SIG$signal"
    [[ $signal != X ]] || { ending="the X server gone"; own_server; }
    FILE_LIMIT=$limit start_game
    key Return   # log in
    timeout 20 bash -c "until xdotool search --onlyvisible --name '^Tiny Bramble RPG' 2>/dev/null | grep -q .; do sleep 0.2; done" ||
      fail "$how, $ending: no game window"
    sleep 1
    [[ $how == gone ]] && rm -rf "$progress"
    if [[ $signal == X ]]; then
      kill "$extra_server"; wait "$extra_server" || true; extra_server=
      timeout 2 tail -s 0.05 --pid="$game_pid" -f /dev/null || fail "$how, $ending: the game did not end within 2 s"
      wait "$game_pid" || true
      game_pid=
      export DISPLAY=$main_display
    else
      end_within "$signal" 2 "$how, SIG$signal"
    fi
    grep -q "tinybramble: Your progress could not be kept" "$work/said" ||
      fail "$how, $ending: the terminal was not told: $(cat "$work/said")"
    [[ -z "$mounted" ]] || { umount "$mounted"; mounted=; }
    echo "-- $how, $ending: ended within 2 s, the terminal told"
  done
done
rm -rf "$progress"

echo "end of session: all checks passed"
