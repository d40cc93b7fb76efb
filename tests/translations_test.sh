#!/usr/bin/env bash
# The translations against the code, by Qt's own tools: in every language lupdate finds no text of
# the code that its .ts file lacks (nor one it keeps that the code no longer has), and lrelease
# finds every text finished. Every .ts file has its row in the language table and every row its
# file; the desktop entry and the metainfo speak every language. Each fault is then made on purpose
# in a copy, and the check must catch it.
# Usage: translations_test.sh <source dir>
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Checks the tree at $1 (translations/, scripts/, packaging/ and ui/Language.cpp); says what is
# wrong and returns non-zero.
check() {
  local tree=$1 scratch=$1/.scratch
  rm -rf "$scratch" && mkdir -p "$scratch/translations" "$scratch/scripts"
  cp "$tree"/translations/*.ts "$scratch/translations/"
  cp "$tree/scripts/update-translations.sh" "$scratch/scripts/"
  ln -s "$source/app" "$source/ui" "$source/words" "$source/tools" "$scratch/"
  (cd "$scratch" && scripts/update-translations.sh >/dev/null 2>&1) || { echo "lupdate could not read the code"; return 1; }
  local ts name out code codes
  for ts in "$tree"/translations/*.ts; do
    name=$(basename "$ts")
    cmp -s "$ts" "$scratch/translations/$name" ||
      { diff "$ts" "$scratch/translations/$name" | head -20; echo "$name is not up to date with the code: run scripts/update-translations.sh"; return 1; }
    out=$(/usr/lib/qt6/bin/lrelease "$ts" -qm "$scratch/$name.qm" 2>&1)
    echo "$name: $(grep -o 'Generated.*' <<<"$out")"
    grep -q ' 0 unfinished)' <<<"$out" || { echo "$name has unfinished translations"; return 1; }
    ! grep -q 'untranslated' <<<"$out" || { echo "$name has untranslated texts"; return 1; }
  done
  # The language table's codes: {Language::Name, "code", ...
  codes=$(grep -oE '^\s*\{Language::[A-Za-z]+, "[A-Za-z_]+"' "$tree/ui/Language.cpp" | sed -E 's/.*"(.*)"/\1/')
  [[ -n "$codes" ]] || { echo "no language table in ui/Language.cpp"; return 1; }
  for code in $codes; do
    [[ -f "$tree/translations/tinybramble_$code.ts" ]] || { echo "the language table's $code has no translations/tinybramble_$code.ts"; return 1; }
  done
  for ts in "$tree"/translations/tinybramble_*.ts; do
    code=$(basename "$ts" .ts); code=${code#tinybramble_}
    grep -qx "$code" <<<"$codes" || { echo "$(basename "$ts") has no row in the language table (ui/Language.cpp)"; return 1; }
  done
  local entry=$tree/packaging/org.tinybramble.TinyBramble.desktop
  local metainfo=$tree/packaging/org.tinybramble.TinyBramble.metainfo.xml.in
  local paragraphs key lang
  paragraphs=$(sed -n '/<description>/,/<\/description>/p;/<\/description>/q' "$metainfo" | grep -c '<p>' || true)
  for code in $codes; do
    [[ $code == en ]] && continue
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$code\]=" "$entry" || { echo "the desktop entry has no $key[$code]"; return 1; }
    done
    lang=${code/_/-}
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || { echo "the metainfo has no summary in $lang"; return 1; }
    [[ $(sed -n '/<description>/,/<\/description>/p;/<\/description>/q' "$metainfo" | grep -c "<p xml:lang=\"$lang\">" || true) == "$paragraphs" ]] ||
      { echo "the metainfo's description is not whole in $lang"; return 1; }
  done
}

tree=$work/tree
copy() {
  rm -rf "$tree" && mkdir -p "$tree/ui"
  cp -r "$source/translations" "$source/scripts" "$source/packaging" "$tree/"
  cp "$source/ui/Language.cpp" "$tree/ui/"
}

copy
check "$tree" || fail "the translations do not match the code and the language table (see above)"

# Each fault, made on purpose, must be caught.
expect_caught() {
  local what=$1 out
  if out=$(check "$tree" 2>&1); then fail "a $what was not caught"; fi
  echo "caught, as it must be: $what ($(tail -1 <<<"$out"))"
}
copy  # a language lacks a text of the code
python3 - "$tree/translations/tinybramble_ko.ts" <<'PY'
import re, sys
p = sys.argv[1]; s = open(p, encoding='utf-8').read()
s = re.sub(r'\s*<message>\s*<source>Start afresh</source>.*?</message>', '', s, count=1, flags=re.S)
open(p, 'w', encoding='utf-8').write(s)
PY
expect_caught "Korean without a text of the code"
copy  # a language keeps a text the code no longer has
sed -i '0,/<\/context>/s//    <message>\n        <source>A text the code no longer has<\/source>\n        <translation>Un texte disparu<\/translation>\n    <\/message>\n<\/context>/' "$tree/translations/tinybramble_fr.ts"
expect_caught "French text the code no longer has"
copy  # a .ts file without its row
cp "$tree/translations/tinybramble_de.ts" "$tree/translations/tinybramble_nl.ts"
sed -i 's/language="de"/language="nl"/' "$tree/translations/tinybramble_nl.ts"
expect_caught ".ts file with no row in the language table"
copy  # a desktop entry that lacks a language
sed -i '/^Keywords\[pt_BR\]=/d' "$tree/packaging/org.tinybramble.TinyBramble.desktop"
expect_caught "desktop entry without Keywords[pt_BR]"
echo "translations: all checks passed"
