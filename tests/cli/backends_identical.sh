#!/bin/sh
# Feeds every typeable frequency text to two builds of vantor-cli --tsv (one
# computing with the x87 back end, one with the soft back end) and requires
# byte-identical output.
# Usage: backends_identical.sh TYPEABLE_TEXTS_PROGRAM CLI_X87 CLI_SOFT
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" >"$work/texts"
"$2" --tsv <"$work/texts" >"$work/x87.tsv"
"$3" --tsv <"$work/texts" >"$work/soft.tsv"
texts=$(wc -l <"$work/texts")
lines=$(wc -l <"$work/x87.tsv")
if [ "$lines" -ne "$texts" ]; then
    echo "expected $texts lines of output, got $lines" >&2
    exit 1
fi
if ! cmp -s "$work/x87.tsv" "$work/soft.tsv"; then
    echo "the back ends differ; first differing lines (x87 <, soft >):" >&2
    diff "$work/x87.tsv" "$work/soft.tsv" | head -n 20 >&2
    exit 1
fi
echo "byte-identical --tsv output from both back ends for all $texts typeable texts"
