#!/usr/bin/env bash
# The real game through a screen reader's interface (AT-SPI) in one language, on a D-Bus session
# of its own (the accessibility bus and its registry start on it) and a copy of the tree's images/
# and map/ with settings of its own. Runs inside own_screen.sh, which gives it an X screen and a
# window manager.
#   screen_reader_test.sh BUILD_DIR SOURCE_DIR LANGUAGE
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
language=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/images" "$source/map" "$work/"
rm -rf "$work/map/progress"
export XDG_CONFIG_HOME="$work/config"

# Debian's own Python: pyatspi is its package, not a module of any other interpreter on the path.
dbus-run-session -- /usr/bin/python3 "$source/tests/accessibility/screen_reader.py" "$build/tinybramble" "$work" \
  "$language" 2> >(grep -v "Failed to set fd limit" >&2)
