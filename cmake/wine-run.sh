#!/bin/sh
# Runs a Windows program under Wine, for the tests of a MinGW build.
#
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
#
# Wine keeps its state in PREFIX (made on first use), inside the build tree,
# so the user's own ~/.wine is never touched. Wine's own messages are
# silenced, and it neither shows dialogs nor offers to install Mono or
# Gecko, which no test needs.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
# Debian's wine64 keeps its loader outside the PATH.
for wine in /usr/lib/wine/wine64 "$(command -v wine64 || true)"; do
    [ -x "$wine" ] && exec "$wine" "$@"
done
echo "wine-run.sh: wine64 not found (apt-get install wine64)" >&2
exit 127
