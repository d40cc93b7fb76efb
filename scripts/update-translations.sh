#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the code: new texts arrive unfinished in
# every language's file, for a translator (Qt Linguist) to fill in, and texts the code no longer has
# leave them. English is the code's own language: its file holds plural forms only.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=(app ui words tools/tiled)
languages=()
for ts in translations/tinybramble_*.ts; do
  [[ $ts == translations/tinybramble_en.ts ]] || languages+=("$ts")
done
"$lupdate" -locations none -no-obsolete -I . "${sources[@]}" -ts "${languages[@]}"
"$lupdate" -locations none -no-obsolete -pluralonly -I . "${sources[@]}" -ts translations/tinybramble_en.ts
