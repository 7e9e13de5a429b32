#!/bin/sh
# Installs what is missing, builds, and runs every test: the optimised build,
# the build computing with the soft extended back end (which also compares
# its vantor-cli with the x87 one on every typeable text) and the
# AddressSanitizer + UndefinedBehaviorSanitizer build (all include the runs
# under comma-decimal locales), then each fuzz target for 40 s.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in default soft asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
# A fixed seed: the same inputs on every run, so a red run is a real finding.
scripts/fuzz.sh 40 1
