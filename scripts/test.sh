#!/bin/sh
# Installs what is missing, builds, and runs every test: the optimised build,
# the build computing with the soft extended back end (which also compares
# its vantor-cli with the x87 one on every typeable text) and the
# AddressSanitizer + UndefinedBehaviorSanitizer build (all include the runs
# under comma-decimal locales), then each fuzz target for 40 s, then the
# ARM64 build (core, vantor-cli, window, .deb) with its tests under
# qemu-aarch64 (scripts/cross-test.sh aarch64; it installs the cross
# compiler, qemu-user and the arm64 libraries when they are missing),
# then the Windows builds (core and vantor-cli.exe, x87 and soft back
# ends) with their tests under Wine (scripts/cross-test.sh windows; it
# installs MinGW-w64 and Wine and builds GMP and MPFR for MinGW).
# About 28 minutes in all on a fresh 2-core machine (35 on a busy one), of
# which the ARM64 part about 8 (arm64 packages 2.5, build 3.5, or 9 on a
# busy machine, tests under qemu 1.5) and the Windows part about 4.5.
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
echo "== aarch64 cross build"
scripts/cross-test.sh aarch64
echo "== windows cross builds"
scripts/cross-test.sh windows
