#!/usr/bin/env bash
# The Debian package as a user gets it: package.sh builds it from an empty build folder (only what
# package.sh itself builds), lintian finds nothing to say, its control data names the libraries
# the programs link and what they need besides, it holds the programs, their data, the manual
# pages, the documents, the menu entry, the icons and the AppStream metadata, and the manual
# pages render as man renders them. The programs carry Debian's hardening, and the world every
# player starts from is the repository's default, whatever a developer painted into theirs.
# Usage: package_test.sh <source dir>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the working tree, its map painted over as a developer's may be.
source="$work/source"
mkdir "$source"
(cd "$1" && git ls-files -co --exclude-standard -z | tar --null -T - -cf -) | tar -xf - -C "$source"
printf '0,6,6,0\n' >"$source/map/mapdata.map"

echo "-- package.sh from an empty build folder"
BUILD_DIR="$work/build" "$source/package.sh" >"$work/package.log" 2>&1 || { tail -30 "$work/package.log"; fail "package.sh failed"; }
deb=$(ls "$work"/build/tinybramble_*.deb)
echo "$(basename "$deb")"

echo "-- lintian"
lintian --fail-on error,warning --display-info "$deb" | tee "$work/lintian.txt" ||
  fail "lintian has something to say about the package"
! grep -q 'hardening-' "$work/lintian.txt" || fail "lintian finds hardening missing"

echo "-- the control data"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libglu1-mesa libsdl2-2.0-0 libc6 libstdc++6 \
               qt6-qpa-plugins libgl1-mesa-dri fonts-arphic-uming; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package"
done
# The game keeps to Qt's public API, so any Qt 6 of the same series runs it: nothing pins the
# exact Qt it was built with.
[[ "$depends" != *qt6-base-abi* ]] || fail "Depends pins the exact Qt (qt6-base-abi): the game uses Qt's private API"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the section is not games"
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n fonts-ipaexfont-mincho fonts-nanum; do
  [[ ", $recommends," == *", $package,"* ]] || fail "Recommends lacks $package (Wayland, Qt's own texts, the Japanese and Korean faces)"
done

echo "-- the contents"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/tinybramble ./usr/games/tinybramble-map ./usr/share/tinybramble/images/Chara_0.bmp \
         ./usr/share/tinybramble/map/mapdata.map ./usr/share/tinybramble/translations/tinybramble_zh_TW.qm \
         ./usr/share/tinybramble/tiled/tinybramble.js \
         ./usr/share/applications/org.tinybramble.TinyBramble.desktop \
         ./usr/share/metainfo/org.tinybramble.TinyBramble.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/org.tinybramble.TinyBramble.png \
         ./usr/share/man/man6/tinybramble.6.gz ./usr/share/man/man6/tinybramble-map.6.gz \
         ./usr/share/doc/tinybramble/copyright ./usr/share/doc/tinybramble/changelog.gz \
         ./usr/share/doc/tinybramble/README.md; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done

dpkg-deb -x "$deb" "$work/root"
echo "-- the programs' hardening"
# Control-flow protection cannot be whole on Debian 12: its C library's start files lack the mark.
for program in tinybramble tinybramble-map; do
  hardening-check --nocfprotection "$work/root/usr/games/$program" || fail "$program lacks some of Debian's hardening"
done
echo "-- the default world"
"$work/build/tools/make_artwork" "$work/default" >/dev/null
cmp "$work/root/usr/share/tinybramble/map/mapdata.map" "$work/default/map/mapdata.map" ||
  fail "the package's world is not the repository's default"
echo "-- the Tiled extension runs the packaged map tool"
grep -qF 'var mapTool = "/usr/games/tinybramble-map";' "$work/root/usr/share/tinybramble/tiled/tinybramble.js" ||
  fail "the packaged Tiled extension does not name the packaged map tool"

echo "-- the manual pages"
for page in tinybramble tinybramble-map; do
  rendered=$(MANWIDTH=80 man --warnings -l "$work/root/usr/share/man/man6/$page.6.gz" 2>"$work/man-warnings")
  [[ ! -s "$work/man-warnings" ]] || { cat "$work/man-warnings"; fail "man warns about $page(6)"; }
  grep -q "SYNOPSIS" <<<"$rendered" || fail "$page(6) has no synopsis"
  grep -q "$(dpkg-deb -f "$deb" Version)" <<<"$rendered" || fail "$page(6) does not name the version"
  [[ $page == tinybramble ]] || continue
  # Every option the program lists, every key and everything the settings file keeps.
  options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/games/tinybramble" --help | grep -oE -- '--[a-z-]+' | sort -u)
  [[ -n "$options" ]] || fail "tinybramble --help lists no option"
  for word in $options F11 Alt+Enter Ctrl+Plus Ctrl+Minus Ctrl+0 Ctrl+Z Ctrl+Shift+Z Ctrl+Y Ctrl+S Escape \
              Ctrl+Comma language lastNickname lastCharacter scale fullScreen fillScreen bindings/keys/ \
              bindings/pad/ pad/deadZone SDL_GAMECONTROLLERCONFIG; do
    grep -qF -- "$word" <<<"$rendered" || fail "tinybramble(6) does not name $word"
  done
done
echo "package: all checks passed"
