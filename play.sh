#!/usr/bin/env bash
# Starts the game: installs what is missing, builds incrementally into build/ (the game and the map
# tool, build/tools/tinybramble-map, which the README's map-making steps use), and runs the game
# from the repository root so that images/ and map/ are found. Its arguments go to the game:
#   ./play.sh --language zh_TW --scale 2
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh

# --help and --version answer on the terminal: no desktop needed for those.
answers_only=false
for argument in "$@"; do
  case "$argument" in -h | --help | -v | --version) answers_only=true ;; esac
done
if ! $answers_only && [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Tiny Bramble RPG needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tinybramble tinybramble-map -j "$(nproc)"
exec build/tinybramble "$@"
