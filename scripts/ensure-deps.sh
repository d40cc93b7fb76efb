#!/usr/bin/env bash
# Installs the Debian packages the build and the game need; with `--package` also what packaging
# needs, and with `--tests` what the test suite needs. Only what is missing.
set -euo pipefail

packages=(
  qt6-base-dev libqt6opengl6-dev libglu1-mesa-dev zlib1g-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev
  qt6-tools-dev qt6-l10n-tools  # Qt Linguist's tools: the translations are built with the game
  libxcb1-dev pkg-config        # X11's word on whether the game's window is wholly covered
  libfontconfig-dev             # the font configuration read while the display is connected
  libsdl2-dev                   # game controllers
  fonts-arphic-uming fonts-dejavu-core fonts-liberation2 xvfb xauth
  fonts-ipaexfont-mincho fonts-nanum  # Japanese and Korean in their own glyph forms (both Chinese: fonts-arphic-uming)
  qt6-translations-l10n               # Qt's own texts (standard buttons, a text box's menu) in every language
)
if [[ "${1:-}" == --package ]]; then
  packages+=(dpkg-dev file)  # dpkg-shlibdeps finds the package's dependencies, in the programs file finds
fi
if [[ "${1:-}" == --tests ]]; then
  packages+=(
    clang libclang-rt-14-dev                 # the map reader's fuzzer (libFuzzer and the sanitizer runtimes)
    desktop-file-utils appstream dpkg-dev file  # the install's validators and the package's dependencies
    lintian man-db devscripts                # the package's checkers (hardening-check), and the manual pages read as man reads them
    x11-utils                                # xwininfo, xprop: the installed game's windows
    openbox xdotool                          # a window manager and real X input: scale and full screen as players meet them
    at-spi2-core python3-pyatspi dbus-daemon # a screen reader's interface to the game, on a D-Bus session of its own
    tiled                                    # Tiled reads and writes our maps in the Tiled bridge's tests
    weston qt6-wayland                       # a real Wayland compositor, headless, and Qt's Wayland platform
    qt6-base-private-dev                     # Qt's window system interface: a stand-in seat for a seatless Weston
  )
fi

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
