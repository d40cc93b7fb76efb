#!/usr/bin/env bash
# The Debian package: cpack builds it from the build tree; its control data names the libraries
# the program links (found by dpkg-shlibdeps) and what it needs besides, and it holds the program,
# its data, the menu entry, the icons and the AppStream metadata under /usr.
# Usage: package_test.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null 2>&1) || fail "cpack could not build the package"
deb=$(ls "$work"/tinybramble_*.deb)
echo "-- $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libglu1-mesa libc6 libstdc++6 \
               qt6-qpa-plugins libgl1-mesa-dri fonts-arphic-uming; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package"
done

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tinybramble ./usr/bin/tinybramble-map ./usr/share/tinybramble/images/Chara_0.bmp ./usr/share/tinybramble/map/mapdata.map \
         ./usr/share/applications/org.tinybramble.TinyBramble.desktop \
         ./usr/share/metainfo/org.tinybramble.TinyBramble.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/org.tinybramble.TinyBramble.png; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done
echo "package: all checks passed"
