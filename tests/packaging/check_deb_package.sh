#!/bin/sh
# Builds the Debian package from this build tree with cpack (nothing is
# compiled again), unpacks it into a temporary root with dpkg -x and checks
# what a user gets: the dependencies, the paths, the desktop files and
# programs that run from the unpacked root.
#
# usage: check_deb_package.sh CPACK BUILD_DIR SOURCE_DIR APP_ID WITH_WINDOW(0|1) [DESIGN_APP_ID]
# DESIGN_APP_ID is the id of vantor-design's desktop files, checked as the
# calculator's are. A package for another processor runs its programs in
# VANTOR_TEST_EMULATOR (qemu-user).
set -eu
emulator=${VANTOR_TEST_EMULATOR:-}
cpack=$1
build_dir=$2
source_dir=$3
app_id=$4
with_window=$5
design_app_id=${6:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# 1. Package.
if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
set -- "$work"/out/*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAIL: expected one .deb in $work/out, found: $*" >&2
    exit 1
fi
deb=$1
echo "package: $(basename "$deb")"

# 2. Control fields. The computed dependencies name the Qt libraries; the
#    platform plugin and the fonts are added by hand.
[ "$(dpkg-deb -f "$deb" Package)" = vantor ] || fail "package name is not vantor"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# depends_on PACKAGE: the package names PACKAGE among its dependencies.
depends_on() {
    printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$1"
}
wanted="libc6 libstdc++6"
[ "$with_window" = 1 ] && wanted="$wanted libqt6widgets6 qt6-qpa-plugins"
for package in $wanted; do
    depends_on "$package" || fail "Depends lacks $package"
done
# Qt's Wayland platform, so that the window is a native Wayland client.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
if [ "$with_window" = 1 ]; then
    printf '%s\n' "$recommends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF qt6-wayland ||
        fail "Recommends lacks qt6-wayland"
fi

# 3. Every path lies under /usr, none under /usr/local.
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/paths"
if grep -vE '^\./usr/' "$work/paths" | grep -v '^\./$' || grep -E '^\./usr/local' "$work/paths"; then
    fail "the package installs outside /usr, or into /usr/local (listed above)"
fi

# 4. Unpack and run the command-line tool from there.
root=$work/root
dpkg -x "$deb" "$root"
# shellcheck disable=SC2086
cli_output=$($emulator "$root/usr/bin/vantor-cli" 7.100) || fail "vantor-cli 7.100 failed"
printf '%s\n' "$cli_output" | grep -qF "Vantor pour 7.100 Mhz a 35.500 Mhz." ||
    fail "vantor-cli 7.100 printed: $cli_output"

# ldd reads only this machine's programs; in an emulator, the runs here
# show that the libraries are found.
if [ -z "$emulator" ]; then
    for program in "$root"/usr/bin/*; do
        if ldd "$program" | grep 'not found'; then fail "$(basename "$program") lacks the libraries above"; fi
    done
fi

if [ "$with_window" = 1 ]; then
    # 5. Desktop files: each named by the application id, each pointing at
    #    the others and at the programs of the package; the menu shows the
    #    same picture as the window's title bar.
    check_desktop_files() { # APP_ID ICON_SOURCE
        desktop=$root/usr/share/applications/$1.desktop
        metainfo=$root/usr/share/metainfo/$1.metainfo.xml
        icon=$root/usr/share/icons/hicolor/scalable/apps/$1.svg
        for file in "$desktop" "$metainfo" "$icon"; do
            [ -f "$file" ] || fail "missing ${file#"$root"}"
        done
        if [ -f "$desktop" ]; then
            key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
            exec_program=$(key Exec | cut -d' ' -f1)
            [ -x "$root/usr/bin/$exec_program" ] || fail "Exec=$exec_program is not a program of the package"
            [ "$(key Icon)" = "$1" ] || fail "Icon=$(key Icon), expected the application id $1"
        fi
        if [ -f "$metainfo" ]; then
            grep -qF "<id>$1</id>" "$metainfo" || fail "the AppStream id is not $1"
            grep -qF ">$1.desktop</launchable>" "$metainfo" || fail "the AppStream record does not launch $1.desktop"
        fi
        if [ -f "$icon" ] && ! cmp -s "$icon" "$source_dir/$2"; then
            fail "the installed icon $1.svg is not the window's icon $2"
        fi
    }
    check_desktop_files "$app_id" ui/assets/vantor-icon.svg
    [ -n "$design_app_id" ] && check_desktop_files "$design_app_id" design_ui/assets/vantor-design-icon.svg
    # AppStream's own view of the installed tree: the record, the desktop
    # entry it launches and that entry's icon, found where it looks for them.
    if ! appstreamcli validate-tree --no-net --strict "$root" >"$work/tree.log" 2>&1; then
        cat "$work/tree.log" >&2
        fail "appstreamcli validate-tree rejects the unpacked package"
    fi

    # 6. The window starts from the unpacked root: with every library and its
    #    built-in pictures found, it is still running when timeout ends it
    #    (later in an emulator, which starts it more slowly).
    seconds=3
    [ -z "$emulator" ] || seconds=15
    # expect_running PROGRAM WHAT: PROGRAM from the package is still running
    # when timeout ends it.
    expect_running() {
        status=0
        # shellcheck disable=SC2086
        QT_QPA_PLATFORM=offscreen timeout $seconds $emulator "$root/usr/bin/$1" >"$work/$1.log" 2>&1 ||
            status=$?
        if [ "$status" -ne 124 ]; then
            cat "$work/$1.log" >&2
            fail "$2 from the package ended by itself, with status $status"
        fi
    }
    expect_running vantor "the window"

    # 7. Each Qt plugin that the window loads comes with a package that the
    #    package depends on. At a density of 1.5 the diagram is drawn from
    #    its SVG, through Qt's SVG image plugin, which Debian 13 moved out
    #    of libqt6svg6 into a package of its own.
    # shellcheck disable=SC2086
    QT_DEBUG_PLUGINS=1 QT_SCALE_FACTOR=1.5 QT_QPA_PLATFORM=offscreen timeout $seconds $emulator \
        "$root/usr/bin/vantor" >"$work/plugins.log" 2>&1 || true
    # Qt's plugin debugging says `"PATH" loaded library`.
    sed -n 's/.*"\([^"]*\/plugins\/[^"]*\)" loaded library.*/\1/p' "$work/plugins.log" | sort -u >"$work/plugins"
    grep -q '/imageformats/libqsvg\.so$' "$work/plugins" ||
        fail "the window at a density of 1.5 did not load Qt's SVG image plugin (log: QT_DEBUG_PLUGINS=1 above)"
    while read -r plugin; do
        owners=$(dpkg-query -S "$plugin" 2>/dev/null | sed 's/: .*//; s/:[a-z0-9]*//g; s/,/ /g')
        found=0
        for owner in $owners; do depends_on "$owner" && found=1; done
        [ "$found" = 1 ] && echo "plugin $plugin: from $owners, a dependency" ||
            fail "the window loads $plugin from '$owners', which the package does not depend on"
    done <"$work/plugins"
    if [ -n "$design_app_id" ]; then
        expect_running vantor-design vantor-design
        # The sheet needs no display and no solver.
        env -u DISPLAY -u WAYLAND_DISPLAY $emulator "$root/usr/bin/vantor-design" --sheet 7.100 "$work/sheet.pdf" \
            >"$work/sheet.log" 2>&1 || { cat "$work/sheet.log" >&2; fail "vantor-design --sheet 7.100 failed"; }
    fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok: the package installs and runs"
