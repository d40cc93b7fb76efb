#!/usr/bin/env bash
# Builds the Debian package build/tinybramble_<version>_<arch>.deb: installs what is missing,
# builds the game, and packages it with CMake's own packager.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh --package
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tinybramble desktop_icons -j "$(nproc)"
(cd build && cpack -G DEB >/dev/null)
ls build/tinybramble_*.deb
