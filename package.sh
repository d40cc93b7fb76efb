#!/usr/bin/env bash
# Builds the Debian package <build>/tinybramble_<version>_<arch>.deb (build-package/ unless
# BUILD_DIR names another folder): installs what is missing, builds everything the package holds
# in a build of its own (the programs in /usr/games, as Debian keeps games), and packages it with
# CMake's own packager.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh --package
build="${BUILD_DIR:-build-package}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAMBLE_TESTS=OFF -DBRAMBLE_BENCHMARKS=OFF \
  -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tinybramble_*.deb
