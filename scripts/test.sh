#!/bin/sh
# Installs what is missing, builds, and runs every test:
# - the native suites: the optimised build, the build computing with the
#   soft extended back end (which also compares its vantor-cli with the x87
#   one on every typeable text) and the AddressSanitizer +
#   UndefinedBehaviorSanitizer build (all include the runs under
#   comma-decimal locales), then each fuzz target for 40 s;
# - the ARM64 build (core, vantor-cli, window, .deb) with its tests under
#   qemu-aarch64 (scripts/cross-test.sh aarch64; it installs the cross
#   compiler, qemu-user and the arm64 libraries when they are missing);
# - the Windows builds with their tests under Wine (scripts/cross-test.sh
#   windows; it installs MinGW-w64 and Wine and builds GMP and MPFR for
#   MinGW);
# - on Debian 12, the README's two commands in a fresh Debian 13 chroot:
#   scripts/run.sh until the window shows, then the native suites
#   (scripts/chroot-test.sh trixie).
#
# Usage: scripts/test.sh [native|other-release]
#   native: the native suites only;
#   other-release: what the Debian 13 chroot runs: the optimised and the
#   soft builds' suites; the sanitizer build and the fuzz targets run on the
#   machine's own release, where the same code is built.
set -eu
cd "$(dirname "$0")/.."
scope=${1:-all}
case "$scope" in
all | native | other-release) ;;
*)
    echo "usage: $0 [native|other-release]" >&2
    exit 2
    ;;
esac
started=$(date +%s)
elapsed() {
    echo "== $1: $(($(date +%s) - started)) s so far"
}

scripts/setup.sh
elapsed "set-up"
presets="default soft asan"
fuzz=yes
if [ "$scope" = other-release ]; then
    presets="default soft"
    fuzz=no
fi
for preset in $presets; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
    elapsed "$preset"
done
# A fixed seed: the same inputs on every run, so a red run is a real finding.
if [ "$fuzz" = yes ]; then
    scripts/fuzz.sh 40 1
    elapsed "fuzz"
fi
[ "$scope" = all ] || exit 0

echo "== aarch64 cross build"
scripts/cross-test.sh aarch64
elapsed "aarch64"
echo "== windows cross builds"
scripts/cross-test.sh windows
elapsed "windows"
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = bookworm ]; then
    echo "== Debian 13 in a fresh chroot"
    scripts/chroot-test.sh trixie
    elapsed "Debian 13 chroot"
else
    echo "== the Debian 13 chroot stage runs on Debian 12 machines only; this is not one"
fi
