#!/bin/sh
# Runs lupdate over vantor-design's sources into a copy of the French .ts
# file, as docs/design-check.md says to, then lrelease on the copy: every
# text must have its translation, none left unfinished or untranslated.
# Usage: translations_complete_test.sh LUPDATE LRELEASE SOURCE_DIR
set -eu
lupdate=$1
lrelease=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source/design_ui/translations/vantor-design_fr.ts" "$work/vantor-design_fr.ts"
cd "$source"
"$lupdate" -locations none -no-obsolete design_ui app/design -ts "$work/vantor-design_fr.ts" \
    >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
"$lrelease" "$work/vantor-design_fr.ts" -qm "$work/fr.qm" >"$work/lrelease.log" 2>&1
cat "$work/lrelease.log"
if ! grep -q 'finished and 0 unfinished' "$work/lrelease.log" || grep -q 'untranslated' "$work/lrelease.log"; then
    echo "FAIL: texts without a French translation:"
    grep -B1 -A1 'type="unfinished"' "$work/vantor-design_fr.ts" | grep '<source>' || true
    echo "Run lupdate as docs/design-check.md says and translate them."
    exit 1
fi
