#!/bin/sh
# Installs what is missing, builds, and runs every test:
# - the native suites: the optimised build, the build computing with the
#   soft extended back end (which also compares its vantor-cli with the x87
#   one on every typeable text) and the AddressSanitizer +
#   UndefinedBehaviorSanitizer build (all include the runs under
#   comma-decimal locales), then each fuzz target for a few seconds (long
#   fuzzing is scripts/fuzz.sh's own: docs/testing.md);
# - the ARM64 build (core, vantor-cli, window, .deb) with its tests under
#   qemu-aarch64 (scripts/cross-test.sh aarch64; it installs the cross
#   compiler, qemu-user and the arm64 libraries when they are missing);
# - the Windows builds with their tests under Wine (scripts/cross-test.sh
#   windows; it installs MinGW-w64 and Wine and builds GMP and MPFR for
#   MinGW);
# - on Debian 12, the README's two commands in a fresh Debian 13 chroot:
#   scripts/run.sh until the window shows, then the native suites
#   (scripts/chroot-test.sh trixie).
# Ends with a table of the stages' times, also when a stage fails.
#
# Usage: scripts/test.sh [native|other-release]
#   native: the native suites only;
#   other-release: what the Debian 13 chroot runs: the optimised build's
#   suites, on that release's compiler, Qt and libraries; the soft back end
#   (also the ARM64 build's), the sanitizer build and the fuzz targets run
#   on the machine's own release, where the same code is built.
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

# Objects compiled by an earlier run, in this clone or another one of this
# machine, are reused (the build finds ccache; scripts/setup.sh installs it):
# paths under the clone count as relative, so that clones in other folders
# hit the same entries.
export CCACHE_BASEDIR="$(pwd)"
export CCACHE_NOHASHDIR=true

# The stages' times: one line each, "name seconds", printed as a table at
# the end, whatever the end.
started=$(date +%s)
stage_started=$started
stage_times=""
current_stage="set-up"
stage_done() {
    now=$(date +%s)
    stage_times="$stage_times$1 $((now - stage_started))
"
    echo "== $1: $((now - stage_started)) s ($((now - started)) s so far)"
    stage_started=$now
}
print_stage_table() {
    status=$?
    now=$(date +%s)
    [ "$status" -eq 0 ] || stage_times="$stage_times$current_stage (failed) $((now - stage_started))
"
    echo
    echo "== stage times ($scope)"
    printf '%s' "$stage_times" | awk '{ seconds = $NF; $NF = ""; printf "  %-38s %6d s  %5.1f min\n", $0, seconds, seconds / 60 }'
    printf '  %-38s %6d s  %5.1f min\n' "total" "$((now - started))" "$(echo "($now - $started) / 60" | bc -l)"
}
trap print_stage_table EXIT
stage() {
    current_stage=$1
}

scripts/setup.sh
stage_done "set-up"
presets="default soft asan"
fuzz=yes
if [ "$scope" = other-release ]; then
    presets="default"
    fuzz=no
fi
for preset in $presets; do
    stage "$preset build and tests"
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
    stage_done "$preset build and tests"
done
# A few seconds per target with a fixed seed: the same inputs on every run,
# so a red run is a real finding.
if [ "$fuzz" = yes ]; then
    stage "fuzz"
    scripts/fuzz.sh 10 1
    stage_done "fuzz (10 s per target)"
fi
[ "$scope" = all ] || exit 0

stage "aarch64 cross build and tests"
echo "== aarch64 cross build"
scripts/cross-test.sh aarch64
stage_done "aarch64 cross build and tests"
stage "windows cross builds and tests"
echo "== windows cross builds"
scripts/cross-test.sh windows
stage_done "windows cross builds and tests"
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = bookworm ]; then
    stage "Debian 13 chroot"
    echo "== Debian 13 in a fresh chroot"
    scripts/chroot-test.sh trixie
    stage_done "Debian 13 chroot"
else
    echo "== the Debian 13 chroot stage runs on Debian 12 machines only; this is not one"
fi
