#!/usr/bin/env bash
# Brings a catalogue up to date with the texts of the sources, with Qt's lupdate:
#   traductions/metsajour.sh [CATALOGUE.ts [SOURCES]]
# (traductions/harmonie_en.ts and this tree's sources by default).
# New texts come in unfinished, texts gone from the sources stay as vanished entries until a
# translator removes them: tests/traductions fails while any is left. Texts are found in calls of
# traduit("contexte", "texte") and atraduire(...) (the rooms without Qt), qtraduit(...) (ui/) and
# qsTranslate(...) (the page's scripts; the offline worker has no text, and lupdate cannot read
# its asynchronous functions).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
ts="$(realpath -m "${1:-$racine/traductions/harmonie_en.ts}")"
racine="$(realpath "${2:-$racine}")"
lupdate="${LUPDATE:-$(command -v lupdate-qt6 || true)}"
if [ -z "$lupdate" ]; then
  for candidat in /usr/lib/qt6/bin/lupdate "$(command -v lupdate || true)"; do
    if [ -x "$candidat" ]; then lupdate="$candidat"; break; fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "lupdate not found (Debian package qt6-l10n-tools)" >&2
  exit 2
fi
cd "$racine"
dossiers=()
for d in graph controls physics drawings windows commandline ui main web; do
  if [ -d "$d" ]; then dossiers+=("$d"); fi
done
sources=()
while IFS= read -r f; do sources+=("$f"); done < <(
  find "${dossiers[@]}" \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.js' \) ! -name hors-ligne.js -type f | LC_ALL=C sort)
"$lupdate" -silent -locations none -no-ui-lines -source-language fr_FR -target-language en \
  -tr-function-alias translate+=traduit,translate+=qtraduit,QT_TRANSLATE_NOOP+=atraduire \
  "${sources[@]}" -ts "$ts"
