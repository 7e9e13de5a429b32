#!/bin/sh
# vantor-cli --swr stopped with Ctrl+C (SIGINT): it says so, ends with 130,
# and leaves no temporary folder behind.
# Usage: interrupt_test.sh VANTOR_CLI
cli=$1
command -v nec2c >/dev/null 2>&1 || { echo "nec2c is not installed"; exit 77; }
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"

# VANTOR_TEST_EMULATOR (qemu for a cross build) passes the signal on.
LC_ALL=C TMPDIR="$scratch/tmp" ${VANTOR_TEST_EMULATOR:-} "$cli" --swr 7.1 >"$scratch/out" 2>"$scratch/err" &
pid=$!
sleep 0.5
kill -INT "$pid"
wait "$pid"
status=$?

if [ "$status" -eq 0 ]; then
    echo "the run ended before the signal came; nothing to check"
    exit 77
fi
fail=0
[ "$status" -eq 130 ] || { echo "exit status $status, expected 130"; fail=1; }
grep -qx "vantor-cli: stopped" "$scratch/err" || { echo "no 'stopped' message:"; cat "$scratch/err"; fail=1; }

# The same stop under a French locale says so in French.
LC_ALL=fr_FR.UTF-8 TMPDIR="$scratch/tmp" ${VANTOR_TEST_EMULATOR:-} "$cli" --swr 7.2 --no-cache >"$scratch/out" 2>"$scratch/err" &
pid=$!
sleep 0.5
kill -INT "$pid"
wait "$pid"
if [ $? -eq 130 ]; then
    grep -qx "vantor-cli: arrete" "$scratch/err" || { echo "no 'arrete' message:"; cat "$scratch/err"; fail=1; }
fi
if [ -n "$(ls -A "$scratch/tmp")" ]; then
    echo "left behind:"; ls -A "$scratch/tmp"; fail=1
fi
exit $fail
