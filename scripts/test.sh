#!/bin/sh
# Installs what is missing, builds, and runs every test: the optimised build,
# the build computing with the soft extended back end (which also compares
# its vantor-cli with the x87 one on every typeable text) and the
# AddressSanitizer + UndefinedBehaviorSanitizer build (all include the runs
# under comma-decimal locales), then each fuzz target for 40 s, then the
# ARM64 build (core, vantor-cli, window, .deb) with its tests under
# qemu-aarch64 (scripts/cross-test.sh aarch64; it installs the cross
# compiler, qemu-user and the arm64 libraries when they are missing).
# The Windows builds (scripts/cross-test.sh windows) are not run here: they
# build GMP and MPFR for MinGW first, which would take CI near its limit.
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
