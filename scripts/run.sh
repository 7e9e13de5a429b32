#!/bin/sh
# Installs what is missing, builds, and starts the Vantor window.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vantor
exec build/default/app/vantor "$@"
