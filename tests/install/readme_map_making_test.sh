#!/usr/bin/env bash
# The README's map-making steps as a new map maker takes them: a fresh clone of the repository
# (its last commit), the command that plays (it builds the map tool too), then every
# `tinybramble-map` command the README gives on the game's own map, as written, with the tool
# where the command that plays put it. Export and import bring the map back byte for byte. Runs
# inside own_screen.sh: the command that plays opens the game's window.
#   readme_map_making_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")

work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -z "$game_pid" ]] || pkill -P "$game_pid" 2>/dev/null || true
  [[ -z "$game_pid" ]] || kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

git clone --quiet "$source" "$work/clone"
cd "$work/clone"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME= XDG_CACHE_HOME=
mkdir -p "$HOME"

# The README's command that plays, word for word.
play=$(grep -E '^\| play the game \|' README.md | grep -oE '`[^`]+`' | head -1 | tr -d '`')
[[ -n "$play" ]] || fail "the README gives no command that plays"
$play >"$work/play.log" 2>&1 &
game_pid=$!
timeout 900 bash -c "until xdotool search --onlyvisible --name '.' >/dev/null 2>&1 && [[ -x build/tools/tinybramble-map ]]; do
  kill -0 $game_pid 2>/dev/null || exit 1; sleep 1; done" || { tail -30 "$work/play.log" >&2; fail "the command that plays did not start the game"; }
pkill -P "$game_pid" 2>/dev/null || true
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=
[[ -x build/tools/tinybramble-map ]] || fail "the command that plays did not build the map tool"

# The command that plays takes the game's options, as the README's --language and --scale lead a
# player to try: it answers --version on the terminal, and opens in the language it is given.
version=$($play --version 2>&1 | tail -1)
[[ "$version" == "tinybramble "* ]] || fail "'$play --version' did not ask the game: $version"
$play --language zh_TW --scale 1 >"$work/play.log" 2>&1 &
game_pid=$!
timeout 120 bash -c "until xdotool search --onlyvisible --name '登入遊戲' >/dev/null 2>&1; do
  kill -0 $game_pid 2>/dev/null || exit 1; sleep 0.5; done" || { tail -30 "$work/play.log" >&2; fail "'$play --language zh_TW' did not open in Chinese"; }
pkill -P "$game_pid" 2>/dev/null || true
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=

# Every map-making command of the README that names the game's map, in the README's order.
mapfile -t commands < <(grep -oE '`tinybramble-map [^`]*`' README.md | tr -d '`' | grep -E 'map/mapdata\.map' | awk '!seen[$0]++')
(( ${#commands[@]} >= 4 )) || fail "the README gives only ${#commands[@]} map-making commands: ${commands[*]}"
cp map/mapdata.map "$work/original.map"
for command in "${commands[@]}"; do
  echo "-- $command"
  read -r -a words <<<"$command"
  words[0]=build/tools/tinybramble-map
  "${words[@]}" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "$command"; }
done
cmp -s map/mapdata.map "$work/original.map" || fail "export and import did not bring the map back as it was"
[[ -s world.tmx && -s world.png ]] || fail "the README's export and render left no world.tmx and world.png"
echo "the README's map-making steps: all ran from a fresh clone"
