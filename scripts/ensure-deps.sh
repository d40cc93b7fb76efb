#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; only what is missing.
set -euo pipefail

packages=(
  qt6-base-dev libqt6opengl6-dev libglu1-mesa-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev
  fonts-arphic-uming fonts-dejavu-core fonts-liberation2 xvfb xauth
)
[[ "${WITH_CLANG:-0}" == 1 ]] && packages+=(clang)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
