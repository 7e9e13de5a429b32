#!/bin/sh
# The real program writes the sheet without a display and without the
# solver: for 7.100 a one-page PDF whose text holds the eight result texts,
# the drawing's loads and the wire the whole antenna takes, with --check the
# checked figures, an SVG whose results stay text, a 300 dpi PNG, and
# Letter paper for a US locale; for a frequency that gives no sheet, status
# 1, a message, and no file. The program speaks English under C, French
# under fr_FR: its help, its messages and the sheet's own texts.
# Usage: sheet_command_test.sh VANTOR_DESIGN
# A program built for another processor runs in VANTOR_TEST_EMULATOR (qemu-user).
# Exit 77 (skipped) when pdftotext or pdfinfo (poppler-utils) is missing.
set -eu
design=$1
emulator=${VANTOR_TEST_EMULATOR:-}
for tool in pdftotext pdfinfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not found (poppler-utils)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# No display, no platform chosen: the program picks the offscreen one.
# shellcheck disable=SC2086
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 $emulator "$design" "$@"; }

# 1. PDF: one A4 page holding the results as text.
run --sheet 7.100 "$work/sheet.pdf" 2>"$work/err" || fail "--sheet 7.100 sheet.pdf ended with $?: $(cat "$work/err")"
pages=$(pdfinfo "$work/sheet.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 1 ] || fail "the PDF has $pages pages"
pdfinfo "$work/sheet.pdf" | grep -q '^Page size:.*(A4)' || fail "the PDF is not A4 in the C locale"
pdftotext "$work/sheet.pdf" "$work/sheet.txt"
while IFS= read -r text; do
    grep -qF -- "$text" "$work/sheet.txt" || fail "the PDF's text lacks '$text'"
done <<'TEXTS'
Vantor pour 7.100 Mhz a 35.500 Mhz.
A = 0.42 m
B = 7.04 m
T = 14.82 m
H = 9.26 m pour 30 Degres
(de 6.92 m, a 11.38 m)
Fil conducteur : 2 x 7.465 m,
ou 14.930 m au total.
650 ohms
12 : 1
at least 35% of the power fed
Wire to cut for the whole antenna
The whole antenna, 4B + 2A: 29.014 m
TEXTS
grep -q 'ft' "$work/sheet.txt" && fail "feet and inches without --units imperial"

# 2. Feet and inches on request: A at 7.1 MHz is 1 ft 4 5/8 in.
run --sheet 7.100 "$work/imperial.pdf" --units imperial || fail "--units imperial ended with $?"
pdftotext "$work/imperial.pdf" - | grep -qF '1 ft 4 5/8 in' || fail "no 1 ft 4 5/8 in for A"

# 3. SVG: the results are <text> elements.
run --sheet 7.100 "$work/sheet.svg" || fail "--sheet 7.100 sheet.svg ended with $?"
grep -qF '>Vantor pour 7.100 Mhz a 35.500 Mhz.</text>' "$work/sheet.svg" ||
    fail "the SVG has no text element with the title line"
grep -qF 'width="210mm" height="297mm"' "$work/sheet.svg" || fail "the SVG is not A4"

# 4. PNG at 300 dpi (A4 is 2480 x 3508), Letter in the United States.
run --sheet 7.100 "$work/sheet.PNG" || fail "--sheet 7.100 sheet.PNG ended with $?"
[ "$(od -An -c -N4 "$work/sheet.PNG" | tr -d ' ')" = '211PNG' ] || fail "sheet.PNG is not a PNG"
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=en_US.UTF-8 \
    $emulator "$design" --sheet 7.100 "$work/letter.pdf" || fail "--sheet under en_US ended with $?"
pdfinfo "$work/letter.pdf" | grep -q '^Page size:.*(letter)' || fail "not Letter under en_US"

# 5. No sheet: status 1, a message, nothing written.
for frequency in 7,1 0 '' 1e400; do
    status=0
    run --sheet "$frequency" "$work/none.pdf" 2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "--sheet '$frequency' ended with $status, not 1"
    [ -s "$work/err" ] || fail "--sheet '$frequency' says nothing"
    [ -e "$work/none.pdf" ] && fail "--sheet '$frequency' wrote a file"
    rm -f "$work/none.pdf"
done
grep -qF 'vantor-design: "1e400": floating-point overflow. No sheet written.' "$work/err" ||
    fail "1e400: $(cat "$work/err")"

# 6. With --check and nec2c: the checked pair and power instead of the
#    drawing's note on the load's power, with the watts per mode and the
#    voltage across the checked load; a page in feet and inches keeps the
#    band table.
if command -v nec2c >/dev/null 2>&1; then
    run --sheet 7.100 "$work/checked.pdf" --check --load 850 --balun 18 --power 400 2>"$work/err" ||
        fail "--check ended with $?: $(cat "$work/err")"
    pdftotext "$work/checked.pdf" "$work/checked.txt"
    for text in 'NEC-2 check (nec2c' '850 ohms, balun 18:1 (900 ohms)' 'for 400 W' 'up to' \
        ' W in CW, ' ' W in SSB' 'Voltage across its 850 ohms at 400 W' ' V peak'; do
        grep -qF -- "$text" "$work/checked.txt" || fail "the checked sheet lacks '$text'"
    done
    grep -qF 'at least 35%' "$work/checked.txt" && fail "the checked sheet keeps the drawing's 35% note"
    # In feet and inches the band table stands beside the lengths.
    run --sheet 7.100 "$work/checked-imperial.pdf" --check --load 850 --balun 18 --units imperial \
        2>"$work/err" || fail "--check --units imperial ended with $?: $(cat "$work/err")"
    pdftotext "$work/checked-imperial.pdf" "$work/checked-imperial.txt"
    for text in 'Band (ITU region 1)' '40 m (part)' '10 m' '1 ft 4 5/8 in' '95 ft 2 1/4 in'; do
        grep -qF -- "$text" "$work/checked-imperial.txt" || fail "the imperial checked sheet lacks '$text'"
    done
else
    echo "nec2c not found: --check not tried"
fi
status=0
run --sheet 7.100 "$work/none.pdf" --load 850 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "--load without --check ended with $status, not 2"

# 7. Wrong arguments: status 2.
status=0
run --sheet 7.100 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "--sheet without a file ended with $status, not 2"
status=0
run --sheet 7.100 "$work/sheet.txt" 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "--sheet to a .txt file ended with $status, not 2"

# 7b. A usage error says one line, ours, and nothing from the toolkit: in
#     English under C, in French under fr_FR.
usage_errors() {
    cat <<'ARGS'
--sheet 7.1 s.pdf --load 850 --balun 18
--sheet 7.1 s.pdf --ground
--sheet 7.1 s.pdf --tilt 25 --check
--sheet 7.1 s.pdf --check --region 4
--sheet 7.1 s.pdf --region 2
--sheet 7.1 s.pdf --tilt 30
--sheet 7.1 s.pdf --check --load 0
--sheet 7.1 s.pdf --check --load 8500
--sheet 7.1 s.pdf --check --load 850 --balun 1001
--sheet 7.1 s.pdf --units feet
--sheet 7.1 s.pdf --units
--sheet 7.1 s.pdf --bogus
--sheet 7.1
--check 7.1
7.1 14.2
ARGS
}
for language in C fr_FR; do
    usage_errors | while IFS= read -r line; do
        status=0
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=$language.UTF-8 LANGUAGE= \
            $emulator "$design" $line >/dev/null 2>"$work/err" || status=$?
        [ "$status" = 2 ] || echo "FAIL: $line ($language) ended with $status, not 2"
        [ "$(wc -l <"$work/err")" = 1 ] && grep -qE '^vantor-design ?: .*\((see|voir) --help\)$' "$work/err" ||
            echo "FAIL: $line ($language) says more than its message: $(cat "$work/err")"
    done >"$work/usage"
    [ -s "$work/usage" ] && fail "$(cat "$work/usage")"
    [ -e s.pdf ] && fail "a usage error wrote s.pdf"
done

# 8. In French under fr_FR: the help, a refusal, and the sheet's own texts.
# shellcheck disable=SC2086
french() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=fr_FR.UTF-8 LANGUAGE= $emulator "$design" "$@"; }
french --help | head -n 1 | grep -q '^Usage : vantor-design' || fail "--help is not French under fr_FR"
run --help | head -n 1 | grep -q '^Usage: vantor-design' || fail "--help is not English under C"
status=0
french --sheet 1e400 "$work/none.pdf" 2>"$work/err" || status=$?
grep -qF 'vantor-design : "1e400" : debordement en virgule flottante. Pas de fiche ecrite.' "$work/err" ||
    fail "1e400 under fr_FR: $(cat "$work/err")"
french --sheet 7.100 "$work/french.pdf" || fail "--sheet under fr_FR ended with $?"
pdftotext "$work/french.pdf" "$work/french.txt"
while IFS= read -r text; do
    grep -qF -- "$text" "$work/french.txt" || fail "the French PDF's text lacks '$text'"
done <<'TEXTS'
Fiche de construction de la Vantor
minimum 35% de la puissance fournie
Fil a couper pour toute l'antenne
Toute l'antenne, 4B + 2A : 29.014 m
vantor-design : calculs pour antennes Vantor
TEXTS
for text in 'Wire to cut' 'building sheet' 'calculations for'; do
    grep -qF -- "$text" "$work/french.txt" && fail "the French PDF holds '$text'"
done

[ "$failures" -eq 0 ] || exit 1
echo "ok: PDF, SVG and PNG sheets; no sheet for 7,1, 0, '' and 1e400; English and French"
