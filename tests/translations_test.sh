#!/usr/bin/env bash
# The translations against the code, by Qt's own tools: lupdate finds no text of the code that the
# .ts files lack (nor one they keep that the code no longer has), and lrelease finds every text of
# every language finished.
# Usage: translations_test.sh <source dir>
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/translations" "$work/scripts"
cp "$source"/translations/*.ts "$work/translations/"
cp "$source/scripts/update-translations.sh" "$work/scripts/"
ln -s "$source/app" "$source/ui" "$source/words" "$source/tools" "$work/"
(cd "$work" && scripts/update-translations.sh >/dev/null 2>&1) || fail "lupdate could not read the code"
for ts in "$source"/translations/*.ts; do
  name=$(basename "$ts")
  cmp -s "$ts" "$work/translations/$name" ||
    { diff "$ts" "$work/translations/$name" | head -20; fail "$name is not up to date with the code: run scripts/update-translations.sh"; }
  out=$(/usr/lib/qt6/bin/lrelease "$ts" -qm "$work/$name.qm" 2>&1)
  echo "$name: $(grep -o 'Generated.*' <<<"$out")"
  grep -q ' 0 unfinished)' <<<"$out" || fail "$name has unfinished translations"
  ! grep -q 'untranslated' <<<"$out" || fail "$name has untranslated texts"
done
echo "translations: all checks passed"
