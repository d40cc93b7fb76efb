#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb, in Traditional Chinese and in English: the login
# dialog, the game with characters and chat lines, the map editor open while painting, and the
# settings window. Writes docs/screenshot-*.png (Chinese) and docs/screenshot-*-en.png (English);
# with --every-language also docs/screenshot-*-<code>.png in each other language.
# BUILD_DIR chooses the build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh

build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tests_ui -j "$(nproc)"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The screenshot test plays a short session with the project's own artwork and map.
BRAMBLE_SCREENSHOT_DIR="$out" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/tests_ui" --gtest_filter='*Screenshots.*' --gtest_brief=1

mkdir -p docs
suffixes=("" -en)
[[ "${1:-}" == --every-language ]] && suffixes+=(-zh_CN -ja -ko -es -de -fr -pt_BR)
for suffix in "${suffixes[@]}"; do
  for name in login game editor settings; do
    cp "$out/$name$suffix.png" "docs/screenshot-$name$suffix.png"
    echo "docs/screenshot-$name$suffix.png"
  done
done
