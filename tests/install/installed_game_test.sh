#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix, the desktop validators read the
# desktop entry and the AppStream metadata, and the installed program runs from a folder that is
# not the source tree with a temporary HOME, as a player starts it from the menu.
# On Wayland, the compositor itself (a headless Weston, its protocol log) tells what the window is
# called and which desktop entry it names.
# Usage: installed_game_test.sh <build dir> <version>   (needs an X display, and Weston)
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
game_pid=
compositor_pids=()
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  for pid in "${compositor_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=org.tinybramble.TinyBramble

echo "-- the install's files"
for f in bin/tinybramble bin/tinybramble-map share/tinybramble/images/Map_0.bmp share/tinybramble/images/passability.png share/tinybramble/map/mapdata.map \
         share/tinybramble/tiled/tinybramble.js \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml; do
  [[ -f "$prefix/$f" ]] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
  [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png" ]] || fail "missing the ${size}x${size} icon"
done

echo "-- the desktop validators"
desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
for control in keyboard pointing gamepad; do
  grep -q "<control>$control</control>" "$prefix/share/metainfo/$app.metainfo.xml" || fail "the metadata does not declare the $control"
done

echo "-- the command line, without a display"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tinybramble" --version | grep -qx "tinybramble $version" || fail "--version"
env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 LANGUAGE= LC_ALL= "$prefix/bin/tinybramble" --help | head -n 1 |
  grep -qx 'Usage: tinybramble \[options\]' || fail "--help does not name the program"
echo "-- --help speaks the desktop's language, or the command line's, with no display"
env -u DISPLAY -u WAYLAND_DISPLAY LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= "$prefix/bin/tinybramble" --help |
  grep -qF 'Diese Hilfe zeigen und beenden.' || fail "--help is not in German on a German desktop"
env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 "$prefix/bin/tinybramble" --language ja --help |
  grep -qF 'このヘルプを表示して終了します。' || fail "--language ja --help is not in Japanese"

echo "-- no display: one line, exit status 1"
for display in "" ":9999"; do
  set +e
  said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$prefix/bin/tinybramble" 2>&1 </dev/null)
  status=$?
  set -e
  [[ $status -eq 1 ]] || fail "without a display (DISPLAY=$display) the game ends with $status, not 1"
  [[ $(wc -l <<<"$said") -eq 1 && $said == "tinybramble: there is no display"* ]] ||
    fail "without a display the game says: $said"
done

# Whether the game (pid $2) shows a window titled $1. Other programs may share the display, so
# each window of that title is asked for the process it belongs to.
has_window() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\": (" | awk '{print $1}'); do
    xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $2\$" && return 0
  done
  return 1
}

# Starts the installed game in $1 (a folder) with HOME=$2 and waits for its window titled $3. The
# rest are the locale's variables and the game's arguments; the desktop speaks Chinese unless told.
run_until_window() {
  local folder=$1 home=$2 title=$3
  shift 3
  local locale=(LANG=zh_TW.UTF-8) arguments=()
  for a in "$@"; do
    if [[ $a == *=* ]]; then locale+=("$a"); else arguments+=("$a"); fi
  done
  (cd "$folder" && exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= \
    "${locale[@]}" "${game:-$prefix/bin/tinybramble}" "${arguments[@]}") &
  game_pid=$!
  for _ in $(seq 1 100); do
    if has_window "$title" "$game_pid"; then return 0; fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing \"$title\""
    sleep 0.2
  done
  fail "no window \"$title\" within 20 s"
}
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

echo "-- the installed game keeps the player's world in their data folder"
home=$work/home
mkdir -p "$home" "$work/elsewhere"
installed_map=$prefix/share/tinybramble/map/mapdata.map
before=$(sha256sum < "$installed_map")
run_until_window "$work/elsewhere" "$home" '登入遊戲'
user_map=$home/.local/share/tinybramble/map/mapdata.map
[[ -f "$user_map" ]] || fail "no map in the player's data folder"
cmp -s "$user_map" "$installed_map" || fail "the player's first map is not the installed default"
stop_game

echo "-- docks group the game's window with its launcher: the desktop entry names its class"
run_until_window "$work/elsewhere" "$home" '登入遊戲'
entry=$prefix/share/applications/org.tinybramble.TinyBramble.desktop
wm_class=$(grep '^StartupWMClass=' "$entry" | cut -d= -f2-)
[[ -n "$wm_class" ]] || fail "the desktop entry names no StartupWMClass"
window=$(xwininfo -root -tree | grep -F '"登入遊戲": (' | awk '{print $1}' | head -1)
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
  fail "the window's class ($(xprop -id "$window" WM_CLASS)) is not the entry's StartupWMClass ($wm_class)"
stop_game

echo "-- the player's map is theirs: never overwritten afterwards"
printf '0,2,2,0\n' > "$user_map"
run_until_window "$work/elsewhere" "$home" '登入遊戲'
stop_game
[[ "$(cat "$user_map")" == "0,2,2,0" ]] || fail "the player's map was replaced"
[[ "$(sha256sum < "$installed_map")" == "$before" ]] || fail "the installed map changed"

echo "-- the desktop's language, or the command line's, from the installed translations"
for run in "Log in|LANG=en_US.UTF-8" "登入遊戲|LANG=en_US.UTF-8|LANGUAGE=zh_TW:en" "Anmelden|LANG=de_DE.UTF-8" \
           "Entrar|LANG=pt_PT.UTF-8" "登录游戏|LANG=zh_SG.UTF-8" "登入遊戲|LANG=zh_HK.UTF-8" \
           "로그인|LANG=en_US.UTF-8|LANGUAGE=nl:ko:en" "Connexion|LANG=en_US.UTF-8|LC_MESSAGES=fr_FR.UTF-8" \
           "Log in|LANG=ru_RU.UTF-8" "Log in|--language|en" "登入遊戲|LANG=en_US.UTF-8|--language|zh_TW" \
           "ログイン|LANG=de_DE.UTF-8|--language|ja"; do
  IFS='|' read -r -a parts <<<"$run"
  run_until_window "$work/elsewhere" "$home" "${parts[@]:0:1}" "${parts[@]:1}"
  stop_game
done

echo "-- installed into the player's own ~/.local, the world lives apart and outlives a reinstall"
local_home=$work/local-home
cmake --install "$build" --prefix "$local_home/.local" >/dev/null
game=$local_home/.local/bin/tinybramble
run_until_window "$work/elsewhere" "$local_home" '登入遊戲'
stop_game
local_world=$local_home/.local/share/tinybramble-player/map/mapdata.map
local_default=$local_home/.local/share/tinybramble/map/mapdata.map
[[ -f "$local_world" ]] || fail "no world of the player's own beside the installed data"
printf '0,3,3,0\n' > "$local_world"
cmake --install "$build" --prefix "$local_home/.local" >/dev/null
run_until_window "$work/elsewhere" "$local_home" '登入遊戲'
stop_game
[[ "$(cat "$local_world")" == "0,3,3,0" ]] || fail "a reinstall reset the player's world"
cmp -s "$local_default" "$installed_map" || fail "the installed default map changed"
unset game

echo "-- a data folder that cannot hold the world is reported, and the game still starts"
printf 'not a folder' > "$work/data-file"
run_until_window "$work/elsewhere" "$home" 'Tiny Bramble RPG' XDG_DATA_HOME="$work/data-file"
stop_game

echo "-- the installed map tool points Tiled at the installed pictures"
(cd "$work/elsewhere" && "$prefix/bin/tinybramble-map" export "$user_map" world.tmx)
for tileset in terrain passability; do
  picture=$(grep -o 'source="[^"]*"' "$work/elsewhere/$tileset.tsx" | cut -d'"' -f2)
  [[ $picture == /* ]] || fail "$tileset.tsx names the installed $picture by a relative path: a moved map would lose it"
  [[ -f "$picture" ]] || fail "$tileset.tsx points at $picture, which is not there"
done

echo "-- Tiled opens the player's world through the installed extension and the installed map tool"
extension=$prefix/share/tinybramble/tiled/tinybramble.js
grep -qF "var mapTool = \"$prefix/bin/tinybramble-map\";" "$extension" || fail "the installed extension does not name the installed map tool"
if command -v tiled >/dev/null; then
  mkdir -p "$work/config/tiled/extensions"
  cp "$extension" "$work/config/tiled/extensions/"
  (cd "$work/elsewhere" && HOME=$home XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
     tiled --export-map tmx "$user_map" opened.tmx 2>/dev/null) || fail "Tiled cannot open the world through the installed extension"
  grep -q 'name="passability"' "$work/elsewhere/opened.tmx" || fail "the opened world has no passability layer"
  # The installed copy is, byte for byte, what the installed map tool installs.
  HOME=$home XDG_CONFIG_HOME=$work/config "$prefix/bin/tinybramble-map" tiled-extension install | grep -q 'installed already$' ||
    fail "the installed extension differs from the one the map tool installs"
fi

echo "-- on Wayland the window names its desktop entry, so the desktop shows the game's icon and name"
runtime=$work/runtime
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket=bramble-installed --debug \
  --idle-time=0 --log="$work/weston.log" &
compositor_pids+=($!)
for _ in $(seq 100); do [[ -S $runtime/bramble-installed ]] && break; sleep 0.1; done
[[ -S $runtime/bramble-installed ]] || fail "Weston did not start: $(cat "$work/weston.log")"
# What every client asks of the compositor, as the compositor reads it.
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=bramble-installed weston-debug proto >"$work/protocol.log" 2>&1 &
compositor_pids+=($!)
sleep 0.5
(cd "$work/elsewhere" && exec env -u DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE HOME="$home" XDG_DATA_HOME= \
  XDG_CONFIG_HOME= LANG=zh_TW.UTF-8 XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=bramble-installed \
  QT_QPA_PLATFORM=wayland "$prefix/bin/tinybramble") &
game_pid=$!
for _ in $(seq 100); do
  grep -qF 'set_title("登入遊戲")' "$work/protocol.log" && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Wayland before showing its login dialog"
  sleep 0.2
done
grep -qF 'set_title("登入遊戲")' "$work/protocol.log" || fail "no window \"登入遊戲\" on Wayland within 20 s"
grep -qF "set_app_id(\"$app\")" "$work/protocol.log" ||
  fail "the window does not name the desktop entry $app: $(grep -o 'set_app_id([^)]*)' "$work/protocol.log" | sort -u)"
stop_game

echo "-- a missing installed picture gives the error box, not the game"
rm "$prefix/share/tinybramble/images/Chara_0.bmp"
run_until_window "$work/elsewhere" "$home" 'Tiny Bramble RPG'
sleep 1
has_window '登入遊戲' "$game_pid" && fail "the game started without its character sheet"
stop_game
echo "installed game: all checks passed"
