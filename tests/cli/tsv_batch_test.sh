#!/bin/bash
# vantor-cli --tsv as a batch and as a partner in a dialogue:
#  1. a program that sends one line and waits gets its answer before it
#     sends the next one;
#  2. a failed write is reported with its reason;
#  3. 100,000 lines from a file go out in at most 1,000 write calls;
#  4. the batch gives byte for byte what the stream path gives ("--tsv --"),
#     with CR LF ends, control bytes, a line longer than the read buffer and
#     a last line without its newline.
# Usage: tsv_batch_test.sh VANTOR_CLI
# A program built for another processor runs in VANTOR_TEST_EMULATOR
# (qemu-user), which passes each write call through as it is.
set -euo pipefail
cli=$1
read -r -a emulator <<<"${VANTOR_TEST_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# 1. Line by line through pipes; 10 s is ample for one answer. Both the
#    batch and the stream path ("--tsv --", the one on Windows).
dialogue() {
    coproc CLI { exec "${emulator[@]}" "$cli" "$@"; }
    # Bash forgets these once the program has ended.
    local cli_pid=$CLI_PID to_cli from_cli answer text
    exec {to_cli}>&"${CLI[1]}" {from_cli}<&"${CLI[0]}"
    for text in 7.100 1e400 7,1 3.5 28 0.1; do
        printf '%s\n' "$text" >&"$to_cli"
        IFS= read -r -t 10 answer <&"$from_cli" || fail "$*: no answer to '$text' before the next line"
        [[ $answer == "$text"$'\t'* ]] || fail "$*: answer to '$text' is '$answer'"
    done
    exec {to_cli}>&- {CLI[1]}>&-
    wait "$cli_pid" || fail "$*: exit status $? after the dialogue"
    exec {from_cli}<&-
    echo "dialogue ($*): each of 6 lines answered before the next was sent"
}
dialogue --tsv
dialogue --tsv --

# 2. A write that fails is reported with its reason, status 1.
if [[ -w /dev/full ]]; then
    status=0
    printf '7.1\n28\n' | "${emulator[@]}" "$cli" --tsv >/dev/full 2>"$scratch/err" || status=$?
    ((status == 1)) || fail "exit status $status when the output is full"
    grep -qxF 'vantor-cli: cannot write the results: No space left on device' "$scratch/err" ||
        fail "a full output reported as: $(cat "$scratch/err")"
    echo "a full output: reported with its reason"
fi

# 3. Write calls for 100,000 lines, counted by strace.
awk 'BEGIN { for (i = 1; i <= 100000; ++i) printf "%d.%03d\n", i % 60, i % 1000 }' >"$scratch/lines"
if ! strace -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace here (ptrace not permitted): write count not checked"
    exit 77
fi
# LeakSanitizer cannot run under ptrace: a sanitized build checks leaks elsewhere.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -c -e trace=write -o "$scratch/strace" "${emulator[@]}" "$cli" --tsv <"$scratch/lines" >"$scratch/out"
writes=$(awk '$NF == "write" { print $4 }' "$scratch/strace")
[[ $(wc -l <"$scratch/out") -eq 100000 ]] || fail "$(wc -l <"$scratch/out") lines out for 100000 in"
((writes <= 1000)) || fail "$writes write calls for 100000 lines"
echo "100000 lines: $writes write calls"

# 4. The same bytes as the stream path, on awkward input.
{
    printf '7.100\r\n\r\n 7 \n1e400\n7,1\nx\ty\\z\001\n'
    head -c 200000 /dev/zero | tr '\0' '7'
    printf '\n28\n-3.5'
} >"$scratch/awkward"
"${emulator[@]}" "$cli" --tsv <"$scratch/awkward" >"$scratch/batch"
"${emulator[@]}" "$cli" --tsv -- <"$scratch/awkward" >"$scratch/stream"
cmp "$scratch/batch" "$scratch/stream" || fail "the batch differs from the stream path"
[[ $(wc -l <"$scratch/batch") -eq 9 ]] || fail "$(wc -l <"$scratch/batch") lines for 9 texts"
"${emulator[@]}" "$cli" --tsv <"$scratch/lines" | cmp - "$scratch/out" || fail "a pipe gives other bytes than a file"
echo "awkward input: the batch matches the stream path"
