#!/bin/sh
# Brings the translation catalogues lang/lang_*.ts up to date with the texts
# of the client (UI/): new texts come in unfinished, texts no longer used are
# dropped. Translate every unfinished entry (Qt Linguist, or an editor) before
# landing: the test lang.TranslationCatalogues fails on any left over.
#   tools/update-translations.sh            update lang/ in place
#   tools/update-translations.sh <folder>   update copies in <folder> (the test)
# English is the source language: its catalogue holds the plural forms only.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/lang}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt5/bin/lupdate "$(command -v lupdate-qt5 || true)" "$(command -v lupdate || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
    done
fi
[ -n "$lupdate" ] || { echo "lupdate not found: install qttools5-dev-tools" >&2; exit 1; }

mkdir -p "$out"
for ts in "$root"/lang/lang_*.ts; do
    name=$(basename "$ts")
    [ "$out" = "$root/lang" ] || cp "$ts" "$out/$name"
    only=""
    [ "$name" = "lang_En.ts" ] && only="-pluralonly"
    "$lupdate" -silent -locations none -no-obsolete $only -extensions cpp,h,ui "$root/UI" -ts "$out/$name"
done
