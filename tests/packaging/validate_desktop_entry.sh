#!/bin/sh
# Validates a desktop entry. desktop-file-validate exits with 0 on warnings,
# so its output is read as well: errors and warnings fail, hints pass.
set -eu
entry=$1

if ! command -v desktop-file-validate >/dev/null; then
    echo "desktop-file-validate is missing: install desktop-file-utils" >&2
    exit 1
fi
status=0
report=$(desktop-file-validate "$entry" 2>&1) || status=$?
[ -n "$report" ] && printf '%s\n' "$report"
if [ "$status" -ne 0 ] || printf '%s\n' "$report" | grep -qE ': (error|warning): '; then
    echo "FAIL: $entry is not a valid desktop entry" >&2
    exit 1
fi
echo "ok: $entry"
