#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the code: new texts arrive unfinished in the
# Traditional Chinese file, for a translator (Qt Linguist) to fill in. English is the code's own
# language: its file holds plural forms only.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=(app ui words tools/tiled)
"$lupdate" -locations none -no-obsolete -I . "${sources[@]}" -ts translations/tinybramble_zh_TW.ts
"$lupdate" -locations none -no-obsolete -pluralonly -I . "${sources[@]}" -ts translations/tinybramble_en.ts
