#!/usr/bin/env bash
# The real game through a screen reader's interface (AT-SPI) in English and in LANGUAGE, on a D-Bus
# session of its own and a copy of the tree's images/ and map/: no English left in LANGUAGE. Runs
# inside own_screen.sh, which gives it an X screen and a window manager.
#   no_english_left_test.sh BUILD_DIR SOURCE_DIR LANGUAGE
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
language=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/images" "$source/map" "$work/"
rm -rf "$work/map/progress"

# Debian's own Python: pyatspi is its package, not a module of any other interpreter on the path.
dbus-run-session -- /usr/bin/python3 "$source/tests/accessibility/no_english_left.py" "$build/tinybramble" "$work" \
  "$language" "$source/translations/tinybramble_$language.ts" 2> >(grep -v "Failed to set fd limit" >&2)
