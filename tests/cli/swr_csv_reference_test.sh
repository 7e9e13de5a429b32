#!/bin/sh
# vantor-cli --swr 7.1 --csv FILE --bands-csv FILE, as a user runs it, gives
# the figures of the reference files that the x86-64 Linux build wrote with
# Debian's nec2c (csv_within.sh says within what). The same files stand for
# every build, so that a Windows build, whose nec2c.exe computes with
# MinGW's C library, is held to the Linux one without building that too;
# the Linux build runs this test as well, so a reference that a change of
# the model leaves behind fails there first.
#
# The files and the cache go into a folder named Éloïse. On Windows the
# program finds nec2c.exe beside it (no PATH leads to one), and its cache is
# %LOCALAPPDATA%\vantor\cache, set for the run through cmd, since Wine sets
# LOCALAPPDATA itself. A second run reads every point back from the cache
# and writes the same bytes.
#
# Usage: swr_csv_reference_test.sh VANTOR_CLI linux|windows REFERENCE_CSV REFERENCE_BANDS_CSV
# VANTOR_TEST_EMULATOR runs a cross-built program (Wine's wine-run.sh).
cli=$1
system=$2
reference=$3
reference_bands=$4
here=$(dirname "$0")
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
folder="$scratch/Éloïse"
mkdir -p "$folder"

if [ "$system" = windows ]; then
    [ -f "$(dirname "$cli")/nec2c.exe" ] || { echo "no nec2c.exe beside $cli"; exit 77; }
    # The Windows name of a path under Wine's Z: drive.
    windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
    cache="$folder/AppData/vantor/cache"
    run() {
        # A UTF-8 locale, so that Wine hands the name Éloïse on as it is;
        # LC_ALL also makes the messages English.
        LC_ALL=C.UTF-8 WINEPATH="" ${VANTOR_TEST_EMULATOR:-} cmd /c \
            "set LOCALAPPDATA=$(windows_path "$folder/AppData")&& $(windows_path "$cli") --swr 7.1 --csv $(windows_path "$folder/$1.csv") --bands-csv $(windows_path "$folder/$1-bands.csv")"
    }
else
    command -v nec2c >/dev/null 2>&1 || { echo "nec2c is not installed"; exit 77; }
    cache="$folder/cache/vantor/two-port"
    run() {
        LC_ALL=C XDG_CACHE_HOME="$folder/cache" ${VANTOR_TEST_EMULATOR:-} "$cli" --swr 7.1 \
            --csv "$folder/$1.csv" --bands-csv "$folder/$1-bands.csv"
    }
fi

fail=0
run first >"$scratch/first.out" 2>"$scratch/first.err" ||
    { echo "the first run failed:"; cat "$scratch/first.err"; exit 1; }
sh "$here/csv_within.sh" "$reference" "$folder/first.csv" || fail=1
sh "$here/csv_within.sh" "$reference_bands" "$folder/first-bands.csv" || fail=1

entries=$(find "$cache" -name "*.entry" 2>/dev/null | wc -l)
[ "$entries" -gt 0 ] || { echo "no cache entries in $cache"; fail=1; }
run second >"$scratch/second.out" 2>"$scratch/second.err" ||
    { echo "the second run failed:"; cat "$scratch/second.err"; exit 1; }
for file in first.csv first-bands.csv; do
    cmp -s "$folder/$file" "$folder/second${file#first}" ||
        { echo "the run from the cache wrote another $file"; fail=1; }
done
cmp -s "$scratch/first.out" "$scratch/second.out" ||
    { echo "the run from the cache printed another report"; fail=1; }
echo "$entries points in the cache ($cache); the second run read them back"
exit $fail
