#!/bin/sh
# Checks that the C++ files tracked by git are formatted as the project's
# .clang-format says. Lists the files with `git ls-files`, so new files are
# checked as soon as they are added.
# For now only the window's files are held to it (ui/, app/main.cpp and the
# window's tests); the pathspecs below widen once the rest is formatted.
# Usage: format_check.sh SOURCE_DIR. Exit 77 (skipped) without clang-format
# or outside a git checkout.
set -eu
cd "$1"
command -v clang-format >/dev/null 2>&1 || { echo "skipped: clang-format not found"; exit 77; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git checkout"; exit 77; }
files=$(git ls-files -- 'ui/*.cpp' 'ui/*.h' app/main.cpp \
    'tests/ui/*.cpp' 'tests/ui/*.h' 'tests/diagram/*.cpp' 'tests/diagram/*.h' \
    'tests/hidpi/*.cpp' 'tests/hidpi/*.h' 'tests/robustness/*.cpp' 'tests/robustness/*.h')
[ -n "$files" ] || { echo "FAIL: no files listed"; exit 1; }
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "$(echo "$files" | wc -l) files formatted as .clang-format says"
