#!/bin/sh
# Checks that the C++ files tracked by git are formatted as the project's
# .clang-format says. Lists the files with `git ls-files`, so new files are
# checked as soon as they are added.
# Usage: format_check.sh SOURCE_DIR. Exit 77 (skipped) without clang-format
# or outside a git checkout.
set -eu
cd "$1"
command -v clang-format >/dev/null 2>&1 || { echo "skipped: clang-format not found"; exit 77; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git checkout"; exit 77; }
files=$(git ls-files -- '*.cpp' '*.h')
[ -n "$files" ] || { echo "FAIL: no files listed"; exit 1; }
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "$(echo "$files" | wc -l) files formatted as .clang-format says"
