#!/bin/sh
# Builds Vantor for another processor or system on this x86-64 Debian
# machine and runs its tests there through an emulator.
#
# Usage: scripts/cross-test.sh aarch64 [--no-window]
#        scripts/cross-test.sh windows [x87|soft]
#
# aarch64: 64-bit ARM Linux (Debian arm64), with the soft back end, since
#   the long double there is a 128-bit quad. Installs what is missing: the
#   cross compiler, qemu-user and the arm64 libraries through multiarch
#   (dpkg --add-architecture arm64). Builds the core, vantor-cli and the
#   window (not with --no-window), runs their tests under qemu-aarch64 and
#   builds the arm64 .deb in build/aarch64.
# windows: 64-bit Windows with MinGW-w64, the core and vantor-cli.exe, once
#   with each back end (or only the one named), and with x87 the native
#   window vantor.exe, whose tests run under Wine on Xvfb. Installs MinGW-w64 and
#   Wine, builds GMP, MPFR and nec2c.exe for Windows from Debian's source
#   packages (Debian ships no Windows build of them) and runs the tests under
#   Wine, the design check's against nec2c.exe (vantor-cli.exe's finds it
#   beside itself, as the zip and the MSI ship it).
#
# Either ends by checking that `printf '7.100\n1e400\n7,1\n' | vantor-cli
# --tsv` prints, byte for byte, what the x86-64 build prints
# (tests/cli/tsv_pipe_expected.tsv).
#
# Build trees: build/aarch64, build/windows-x87, build/windows-soft and
# build/windows-deps (GMP, MPFR and nec2c.exe, kept between runs, and between
# clones in /var/cache/vantor/mingw-gmp-mpfr and mingw-nec2c). Set
# CMAKE_CXX_COMPILER_LAUNCHER=ccache in the environment to reuse objects.
set -eu
cd "$(dirname "$0")/.."
source_dir=$(pwd)
expected_tsv=$source_dir/tests/cli/tsv_pipe_expected.tsv
. "$source_dir/scripts/debian-archive.sh"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() {
    # Waits for another apt or dpkg run to finish instead of failing.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 -q "$@"
}

# Installs the packages (NAME or NAME:ARCH) that are not installed yet.
# apt moves an installed amd64 library together with its new arm64 twin
# when multiarch needs both at one version; nothing else is upgraded.
install_missing() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -n "$missing" ] || return 0
    echo "== installing:$missing"
    apt_get update
    # shellcheck disable=SC2086
    apt_get install -y --no-install-recommends $missing
}

elapsed() {
    echo "== $1: $(($(date +%s) - started)) s so far"
}

# The three lines of the README, through the cross-built program.
check_tsv() {
    name=$1
    shift
    actual=$(mktemp)
    printf '7.100\n1e400\n7,1\n' | "$@" --tsv >"$actual"
    if cmp -s "$actual" "$expected_tsv"; then
        echo "== $name: vantor-cli --tsv prints exactly the x86-64 lines:"
        cat "$actual"
        rm -f "$actual"
    else
        echo "FAIL: $name: vantor-cli --tsv differs from $expected_tsv:"
        od -c "$actual" | head -n 40
        rm -f "$actual"
        return 1
    fi
}

# The .deb is for arm64 and every program in it is an AArch64 ELF file.
check_deb() {
    deb=$1
    architecture=$(dpkg-deb -f "$deb" Architecture)
    if [ "$architecture" != arm64 ]; then
        echo "FAIL: $deb: Architecture is $architecture, not arm64"
        return 1
    fi
    contents=$(mktemp -d)
    dpkg-deb -x "$deb" "$contents"
    programs=$(find "$contents/usr/bin" -type f)
    [ -n "$programs" ] || { echo "FAIL: $deb holds no programs"; return 1; }
    for program in $programs; do
        if ! file -b "$program" | grep -q "ELF 64-bit LSB.*ARM aarch64"; then
            echo "FAIL: $deb: $(file -b "$program")"
            rm -rf "$contents"
            return 1
        fi
    done
    names=$(for program in $programs; do basename "$program"; done | tr '\n' ' ')
    rm -rf "$contents"
    echo "== arm64 package: $deb; Architecture arm64; AArch64 programs: $names"
}

run_aarch64() {
    with_window=1
    [ "${1:-}" = "--no-window" ] && with_window=0
    started=$(date +%s)

    host_packages="cmake ninja-build pkg-config g++-aarch64-linux-gnu qemu-user dpkg-dev file"
    arm64_packages="libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64"
    if [ "$with_window" = 1 ]; then
        # moc and rcc are the machine's own (qt6-base-dev-tools); the
        # offscreen platform plugin comes with qt6-base-dev:arm64.
        host_packages="$host_packages qt6-base-dev-tools appstream desktop-file-utils fonts-wine"
        arm64_packages="$arm64_packages qt6-base-dev:arm64 qt6-svg-dev:arm64"
        # Qt's SVG image plugin has a package of its own after Debian 12.
        [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = bookworm ] ||
            arm64_packages="$arm64_packages qt6-svg-plugins:arm64"
    fi
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "== adding the arm64 architecture (multiarch)"
        $sudo dpkg --add-architecture arm64
        apt_get update
    fi
    # shellcheck disable=SC2086
    install_missing $host_packages $arm64_packages
    elapsed "packages"

    build=build/aarch64
    gui=ON
    [ "$with_window" = 1 ] || gui=OFF
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_EXTENDED=soft -DVANTOR_BUILD_GUI=$gui \
        -DVANTOR_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build"
    elapsed "build"

    # Every test of the build, each program under qemu-aarch64, but the
    # exhaustive sweeps over all typeable texts, which take an hour under
    # the emulator; the x86-64 soft build runs them natively.
    # No cache of solved points, as in the native test presets: each test
    # solves what it checks.
    XDG_CACHE_HOME=/dev/null/no-cache-in-tests \
        ctest --test-dir "$build" -j2 --output-on-failure --timeout 900 -E 'EveryTypeableText|AllTypeableTexts'
    elapsed "tests"

    (cd "$build" && cpack -G DEB >/dev/null)
    check_deb "$(ls "$build"/vantor_*_arm64.deb)"
    check_tsv aarch64 qemu-aarch64 "$build/app/vantor-cli"
    elapsed "aarch64 done"
}

# fetch_source PACKAGE DIR: Debian's source package PACKAGE unpacked into
# build/windows-deps/src/DIR, through apt's private list below. A mirror
# has been seen to lack a package's Debian part (mpfr4's .debian.tar.xz)
# while it had the upstream tarball; a static MinGW build needs nothing
# from Debian's part, so then the upstream tarball alone is unpacked,
# checked against the hash of the signed source index.
fetch_source() {
    # shellcheck disable=SC2086
    if (cd "$deps/src" && apt-get -q $apt_private source --download-only "$1" >"$deps/$1-source.log" 2>&1); then
        (cd "$deps/src" && dpkg-source --no-check -x "$1"_*.dsc "$2" >/dev/null)
        return 0
    fi
    echo "== $1: Debian's source package cannot be fetched whole; building its upstream tarball"
    tail -n 3 "$deps/$1-source.log"
    # shellcheck disable=SC2086
    set -- "$1" "$2" $(apt-get -q $apt_private source --print-uris "$1" | grep "\.orig\.tar\." | head -n 1)
    [ "$#" -ge 6 ] || { echo "FAIL: no upstream tarball of $1 in the source index"; return 1; }
    uri=$(echo "$3" | tr -d "'")
    /usr/lib/apt/apt-helper -o APT::Sandbox::User=root download-file "$uri" "$deps/src/$4" "$6" >/dev/null
    mkdir -p "$deps/src/$2"
    tar -xf "$deps/src/$4" -C "$deps/src/$2" --strip-components=1
}

# private_sources: apt_private, the options that make apt-get read Debian's
# source archives for this release (the archives apt already uses, with
# their sources) from a private list in $deps/apt, updated once per run;
# the machine's apt configuration is left alone.
private_sources() {
    [ -z "${apt_private:-}" ] || return 0
    mkdir -p "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial" "$deps/src"
    codename=$(debian_codename)
    archive=$(debian_archive)
    security=$(debian_security_archive)
    {
        echo "deb-src $archive $codename main"
        [ -z "$security" ] || echo "deb-src $security $codename-security main"
    } >"$deps/apt/sources.list"
    apt_private="-o Dir::Etc::SourceList=$deps/apt/sources.list -o Dir::Etc::SourceParts=/nonexistent
        -o Dir::State::Lists=$deps/apt/lists -o Dir::Cache=$deps/apt/cache -o APT::Sandbox::User=root"
    # shellcheck disable=SC2086
    apt-get -q $apt_private update >/dev/null
}

# GMP and MPFR for MinGW-w64, static, from Debian's own source packages
# (fetched with apt-get source through a private list of source archives,
# so the machine's apt configuration is left alone).
mingw_mpfr() {
    deps=$source_dir/build/windows-deps
    prefix=$deps/prefix
    if [ -f "$prefix/lib/libmpfr.a" ] && [ -f "$prefix/lib/libgmp.a" ]; then
        return 0
    fi
    rm -rf "$deps"
    kept=$(kept_mingw_mpfr)
    if [ -n "$kept" ] && [ -f "$kept/prefix/lib/libmpfr.a" ]; then
        mkdir -p "$deps"
        cp -a "$kept/prefix" "$kept/src" "$deps/"
        echo "== GMP and MPFR for MinGW-w64, built before on this machine: $kept"
        return 0
    fi
    private_sources
    fetch_source gmp gmp
    fetch_source mpfr4 mpfr
    # Debian's patch drops GMP's doc/ folder (not in its source tarball)
    # from configure.ac and Makefile.am; do the same in the generated files
    # instead of regenerating them with autoconf.
    sed -i 's/ doc\/Makefile//g' "$deps/src/gmp/configure"
    sed -i 's/^\(SUBDIRS = .*\) doc$/\1/' "$deps/src/gmp/Makefile.in"

    host="--host=x86_64-w64-mingw32 --build=x86_64-pc-linux-gnu --prefix=$prefix --disable-shared --enable-static"
    mkdir -p "$deps/gmp" "$deps/mpfr"
    echo "== building GMP for MinGW-w64 (log: $deps/gmp.log)"
    # shellcheck disable=SC2086
    (cd "$deps/gmp" && "$deps/src/gmp/configure" $host CC=x86_64-w64-mingw32-gcc-posix &&
        make -j2 && make install) >"$deps/gmp.log" 2>&1 || { tail -n 30 "$deps/gmp.log"; return 1; }
    echo "== building MPFR for MinGW-w64 (log: $deps/mpfr.log)"
    # shellcheck disable=SC2086
    (cd "$deps/mpfr" && "$deps/src/mpfr/configure" $host --with-gmp="$prefix" CC=x86_64-w64-mingw32-gcc-posix &&
        make -j2 -C src && make -C src install) >"$deps/mpfr.log" 2>&1 || { tail -n 30 "$deps/mpfr.log"; return 1; }
    [ -z "$kept" ] || keep_mingw_mpfr "$kept"
}

# Where GMP and MPFR built for MinGW-w64 are kept on this machine between
# clones (building them takes some 4 minutes): named after Debian's versions
# of the two, the cross compiler's version and this recipe's, so a new
# version of any builds them again. Nothing when the folder is not
# writable or the versions are unknown.
kept_mingw_mpfr() {
    recipe=1
    versions=$(dpkg-query -W -f='${source:Package}-${source:Version}\n' libgmp-dev libmpfr-dev 2>/dev/null | sort -u | tr '\n' ' ')
    compiler=$(x86_64-w64-mingw32-gcc-posix -dumpfullversion 2>/dev/null || true)
    [ -n "$versions" ] && [ -n "$compiler" ] || return 0
    if [ -w /var/cache ]; then root=/var/cache/vantor; else root=${XDG_CACHE_HOME:-$HOME/.cache}/vantor-build; fi
    mkdir -p "$root/mingw-gmp-mpfr" 2>/dev/null || return 0
    echo "$root/mingw-gmp-mpfr/$(echo "recipe$recipe $versions gcc-$compiler" | tr -c 'A-Za-z0-9.+~\n-' '_')"
}

# keep_mingw_mpfr DIR: the built libraries and their licences, moved into
# place whole (a run that stops half way leaves only a temporary folder).
keep_mingw_mpfr() {
    new=$(mktemp -d "$(dirname "$1")/.new.XXXXXX") || return 0
    mkdir -p "$new/src/gmp" "$new/src/mpfr"
    cp -a "$prefix" "$new/prefix"
    cp "$deps/src/gmp/COPYING.LESSERv3" "$deps/src/gmp/COPYINGv3" "$deps/src/gmp/COPYINGv2" "$new/src/gmp/"
    cp "$deps/src/mpfr/COPYING.LESSER" "$deps/src/mpfr/COPYING" "$new/src/mpfr/"
    mv -T "$new" "$1" 2>/dev/null || rm -rf "$new"
}

# nec2c.exe, the NEC-2 solver that the design check runs, built statically
# for MinGW-w64 from Debian's source package nec2c into
# build/windows-deps/nec2c (nec2c.exe and its licence, COPYING). Its few
# POSIX calls come from cmake/nec2c-windows; a build takes seconds, the
# fetch most of it, so it is kept between clones like GMP and MPFR.
mingw_nec2c() {
    deps=$source_dir/build/windows-deps
    out=$deps/nec2c
    [ -f "$out/nec2c.exe" ] && [ -f "$out/COPYING" ] && return 0
    kept=$(kept_mingw_nec2c)
    if [ -n "$kept" ] && [ -f "$kept/nec2c.exe" ] && [ -f "$kept/COPYING" ]; then
        mkdir -p "$out"
        cp -a "$kept/nec2c.exe" "$kept/COPYING" "$out/"
        echo "== nec2c.exe, built before on this machine: $kept"
        return 0
    fi
    private_sources
    rm -rf "$deps/src/nec2c"
    fetch_source nec2c nec2c
    echo "== building nec2c.exe for MinGW-w64 (log: $deps/nec2c.log)"
    mkdir -p "$out"
    (cd "$deps/src/nec2c" && x86_64-w64-mingw32-gcc-posix -O2 -static \
        -I"$source_dir/cmake/nec2c-windows" -o "$out/nec2c.exe" ./*.c -lm) >"$deps/nec2c.log" 2>&1 ||
        { tail -n 30 "$deps/nec2c.log"; return 1; }
    cp "$deps/src/nec2c/COPYING" "$out/"
    [ -z "$kept" ] || keep_files "$kept" "$out/nec2c.exe" "$out/COPYING"
}

# Where nec2c.exe is kept on this machine between clones: named after
# Debian's version of nec2c (the machine's own nec2c, which comes from the
# same source package), the cross compiler's version and the compatibility
# header's content, so a change of any builds it again.
kept_mingw_nec2c() {
    version=$(dpkg-query -W -f='${source:Package}-${source:Version}' nec2c 2>/dev/null || true)
    compiler=$(x86_64-w64-mingw32-gcc-posix -dumpfullversion 2>/dev/null || true)
    [ -n "$version" ] && [ -n "$compiler" ] || return 0
    if [ -w /var/cache ]; then root=/var/cache/vantor; else root=${XDG_CACHE_HOME:-$HOME/.cache}/vantor-build; fi
    mkdir -p "$root/mingw-nec2c" 2>/dev/null || return 0
    header=$(md5sum <"$source_dir/cmake/nec2c-windows/sys/times.h" | cut -c1-8)
    echo "$root/mingw-nec2c/$(echo "header-$header $version gcc-$compiler" | tr -c 'A-Za-z0-9.+~\n-' '_')"
}

# check_nec2c_exe WINEPREFIX: nec2c.exe under Wine lists, for a deck of the
# antenna over ground at three frequencies, the same input impedances, to
# the last digit, as the machine's own nec2c.
check_nec2c_exe() {
    deck=$source_dir/tests/design/data/antenna_7.1.nec
    work=$(mktemp -d)
    nec2c -i "$deck" -o "$work/linux.out"
    sh cmake/wine-run.sh "$1" "$source_dir/build/windows-deps/nec2c/nec2c.exe" \
        -i "$deck" -o "$work/windows.out"
    for listing in linux windows; do
        tr -d '\r' <"$work/$listing.out" | grep -A 4 "ANTENNA INPUT PARAMETERS" |
            grep "^ *[0-9]" >"$work/$listing.impedances"
    done
    if [ -s "$work/linux.impedances" ] && cmp -s "$work/linux.impedances" "$work/windows.impedances"; then
        echo "== nec2c.exe under Wine lists the impedances of nec2c on Linux:"
        cat "$work/windows.impedances"
        rm -rf "$work"
    else
        echo "FAIL: nec2c.exe's impedances differ from nec2c's:"
        diff "$work/linux.impedances" "$work/windows.impedances" || true
        rm -rf "$work"
        return 1
    fi
}

# keep_files DIR FILE...: the files moved into DIR whole.
keep_files() {
    target=$1
    shift
    new=$(mktemp -d "$(dirname "$target")/.new.XXXXXX") || return 0
    cp -a "$@" "$new/"
    mv -T "$new" "$target" 2>/dev/null || rm -rf "$new"
}

# check_console BUILD: vantor-cli.exe on a console (Wine makes one on the
# pseudo-terminal that script opens) writes UTF-16, which the console shows
# as written: the overflow's "Débordement" reaches the terminal as its
# UTF-8, not as the bytes of another code page ("DÃ©bordement").
check_console() {
    shown=$(LC_ALL=C.UTF-8 script -qec \
        "sh cmake/wine-run.sh '$source_dir/$1/wine-prefix' '$1/app/vantor-cli.exe' 1e400" /dev/null |
        tr -d '\r')
    case "$shown" in
    *"Débordement en virgule flottante."*)
        echo "== a console shows vantor-cli.exe's 'Débordement' as written"
        ;;
    *)
        echo "FAIL: vantor-cli.exe 1e400 on a console showed:"
        printf '%s\n' "$shown" | od -c | head -n 8
        return 1
        ;;
    esac
}

# check_console_interrupt BUILD: Ctrl+C typed on that console during a sweep
# (Wine's console makes it the console's control event) stops it: "stopped",
# status 130, no temporary folder left. A sweep that ends before the key
# comes proves nothing and is said so.
check_console_interrupt() {
    temp="$source_dir/$1/wine-prefix/drive_c/users/$(id -un)/Temp"
    shown=$( (sleep 5; printf '\003'; sleep 10) | LC_ALL=C.UTF-8 script -qec \
        "sh cmake/wine-run.sh '$source_dir/$1/wine-prefix' '$1/app/vantor-cli.exe' --swr 7.3 --no-cache >/dev/null; echo status=\$?" \
        /dev/null | tr -d '\r')
    case "$shown" in
    *"status=0"*)
        echo "== the sweep ended before Ctrl+C came; nothing to check"
        ;;
    *"stopped"*"status=130"*)
        if ls "$temp" 2>/dev/null | grep -q "^vantor-"; then
            echo "FAIL: Ctrl+C left temporary folders in $temp"
            return 1
        fi
        echo "== Ctrl+C on a console stops vantor-cli.exe's sweep: 'stopped', status 130"
        ;;
    *)
        echo "FAIL: Ctrl+C on a console during vantor-cli.exe --swr:"
        printf '%s\n' "$shown" | tail -n 5
        return 1
        ;;
    esac
}

# check_zip_nec2c BUILD: the zip carries nec2c.exe, the one built here, and
# its licence.
check_zip_nec2c() {
    zip=$(ls "$1"/vantor-*-windows-x64.zip)
    listing=$(unzip -l "$zip")
    for name in nec2c.exe nec2c-COPYING.txt; do
        echo "$listing" | grep -q "/$name\$" || { echo "FAIL: $zip lacks $name"; return 1; }
    done
    unzip -p "$zip" "*/nec2c.exe" | cmp -s - build/windows-deps/nec2c/nec2c.exe ||
        { echo "FAIL: $zip holds another nec2c.exe"; return 1; }
    echo "== $zip holds nec2c.exe and its licence"
}

run_windows() {
    back_ends=${1:-"x87 soft"}
    started=$(date +%s)
    # libgtest-dev brings GoogleTest's sources, built here for Windows;
    # dpkg-dev unpacks the GMP, MPFR and nec2c source packages, m4 builds GMP;
    # nec2c lists what nec2c.exe is compared with; bsdutils' script gives
    # vantor-cli.exe a console.
    # The window's pictures are drawn by a native build of the renderer (Qt,
    # FontForge for the bold face); its tests run on Xvfb under openbox,
    # their screenshot taken with ImageMagick's import.
    install_missing cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 \
        libgtest-dev dpkg-dev m4 xz-utils qt6-base-dev qt6-svg-dev fonts-wine python3-fontforge \
        xvfb openbox imagemagick wixl nec2c unzip bsdutils
    elapsed "packages"
    mingw_mpfr
    elapsed "GMP and MPFR"
    mingw_nec2c
    elapsed "nec2c.exe"

    # The programs link GMP and MPFR: their licences go with them.
    gmp_mpfr=$source_dir/build/windows-deps/src
    licences="$gmp_mpfr/gmp/COPYING.LESSERv3;$gmp_mpfr/gmp/COPYINGv3;$gmp_mpfr/gmp/COPYINGv2"
    licences="$licences;$gmp_mpfr/mpfr/COPYING.LESSER;$gmp_mpfr/mpfr/COPYING"

    # vantor.exe, the native window, computes with the x87 back end; its
    # pictures are drawn by a native build of the renderer.
    pictures=$source_dir/build/windows-pictures
    case " $back_ends " in
    *" x87 "*)
        cmake -S . -B "$pictures" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF \
            -DVANTOR_BUILD_BENCH=OFF -DVANTOR_DESIGN_CHECK=OFF >/dev/null
        cmake --build "$pictures" --target windows_pictures
        elapsed "the window's pictures"
        ;;
    esac

    for back_end in $back_ends; do
        build=build/windows-$back_end
        # Wine keeps its state in the build tree; made once here, before
        # the build's test discovery and the parallel tests use it.
        if [ ! -d "$build/wine-prefix" ]; then
            mkdir -p "$build"
            sh cmake/wine-run.sh "$source_dir/$build/wine-prefix" wineboot --init >/dev/null 2>&1
        fi
        if [ -z "${nec2c_checked:-}" ]; then
            check_nec2c_exe "$source_dir/$build/wine-prefix"
            nec2c_checked=1
        fi
        cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/x86_64-w64-mingw32.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_EXTENDED="$back_end" \
            -DCMAKE_FIND_ROOT_PATH="$source_dir/build/windows-deps/prefix" \
            -DVANTOR_BUILD_GUI=OFF -DVANTOR_BUILD_BENCH=OFF -DVANTOR_DESIGN_CHECK=ON -DVANTOR_DESIGN_LIBRARY=OFF \
            -DVANTOR_WINDOWS_PICTURES="$([ "$back_end" = x87 ] && echo "$pictures/ui/windows-pictures")" \
            -DVANTOR_WINDOWS_LICENCES="$licences" \
            -DVANTOR_WINDOWS_NEC2C="$source_dir/build/windows-deps/nec2c" >/dev/null
        # Building runs each test program under Wine to list its tests, and
        # Wine now and then fails to start a program (below): a failed build
        # is tried again, up to three times in all, which redoes only what
        # failed, so a real fault still fails the run.
        cmake --build "$build" || cmake --build "$build" || cmake --build "$build"
        elapsed "windows $back_end build"
        # Wine now and then fails to start a program (it exits at once with
        # no output; once in a few runs of the suite): a test runs up to
        # three times, so only a failure that repeats fails the run.
        # The design library's tests find nec2c.exe through Wine's PATH.
        WINEPATH="Z:$source_dir/build/windows-deps/nec2c" \
            ctest --test-dir "$build" -j2 --output-on-failure --timeout 300 --repeat until-pass:3
        elapsed "windows $back_end tests"
        check_tsv "windows $back_end" sh cmake/wine-run.sh "$source_dir/$build/wine-prefix" \
            "$build/app/vantor-cli.exe" ||
            check_tsv "windows $back_end, second try" sh cmake/wine-run.sh \
                "$source_dir/$build/wine-prefix" "$build/app/vantor-cli.exe"
        check_console "$build" || check_console "$build"
        if [ "$back_end" = x87 ]; then
            check_console_interrupt "$build"
            check_zip_nec2c "$build"
            sh tests/win32/window_under_wine.sh "$build"
            elapsed "windows window under Wine"
        fi
    done
}

case "${1:-}" in
aarch64)
    shift
    run_aarch64 "$@"
    ;;
windows)
    shift
    run_windows "$@"
    ;;
*)
    echo "usage: $0 aarch64 [--no-window] | windows [x87|soft]" >&2
    exit 2
    ;;
esac
