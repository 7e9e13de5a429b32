#!/bin/sh
# Runs the Windows window's tests under Wine on an X server of their own,
# under openbox (without a window manager Wine waits 2 s whenever a window
# goes, and error boxes get no caption):
#   1. form_main_test.exe, the window made in-process, at 96 dpi, then its
#      density tests at 120, 144 and 192 dpi;
#   2. the MSI installed silently (msiexec /i ... /qn): the programs and the
#      Start-menu entry are where they belong;
#   3. drive_vantor.exe, which uses the installed vantor.exe from another
#      process and compares its labels with `vantor-cli.exe 7.1`; the screen
#      is saved meanwhile as window-7.100-wine.png;
#      it is compared with the Qt window's, which the default build's
#      ui.window_under_xvfb.openbox saves, when there is one;
#   4. the MSI removed (msiexec /x ... /qn): nothing it installed is left.
#
# Usage: window_under_wine.sh BUILD_DIR
# VANTOR_QT_SCREENSHOT names the Qt window's picture if it is elsewhere.
# One Wine server serves every program of the run (wineserver -p), in the
# build's prefix, with Wine's own fonts copied in: Wine does not look for
# them where Debian puts them, and "Tahoma" would be another face.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
qt_shot=${VANTOR_QT_SCREENSHOT:-$source/build/default/tests/ui/window-7.100-openbox.png}
out=$build/tests/win32
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# No Mono or Gecko; no menu entries or files in the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# Z: is the machine's root in every Wine prefix.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

display=57
while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
openbox >/dev/null 2>&1 &
wm=$!

mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
# The server of the tests before may still be ending (it stays 3 s).
"$wineserver" -w 2>/dev/null || true
"$wineserver" -p
# Settings of the prefix; Wine now and then fails to start a program, so
# each is tried up to three times.
desktop_setting() {
    for _ in 1 2 3; do
        "$wine" reg add 'HKCU\Control Panel\Desktop' /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1 && return 0
    done
    echo "FAIL: cannot set $1"
    return 1
}
# A caret that does not blink, for steady pictures.
desktop_setting CursorBlinkRate REG_SZ -1

status=0

# Wine now and then fails to start a program (it ends at once with no
# output): only such a start is tried again.
run_test_program() {
    log=$1
    shift
    for attempt in 1 2 3; do
        if "$wine" "$@" >"$log" 2>&1; then
            return 0
        fi
        [ -s "$log" ] && return 1
        echo "== $(basename "$2"): no output at start $attempt, trying again"
    done
    return 1
}

echo "== the window in-process (form_main_test.exe)"
if run_test_program "$out/form_main_test.log" "$out/form_main_test.exe" --gtest_brief=1; then
    tail -n 1 "$out/form_main_test.log"
else
    cat "$out/form_main_test.log"
    status=1
fi

# The densities Windows offers most (125, 150 and 200 %), through Wine's
# LogPixels: the window scales, and every label shows its whole text.
set_dpi() { desktop_setting LogPixels REG_DWORD "$1"; }
for dpi in 120 144 192; do
    echo "== the window at $dpi dpi (form_main_test.exe, Wine's LogPixels)"
    set_dpi "$dpi"
    if run_test_program "$out/form_main_test-$dpi.log" "$out/form_main_test.exe" --gtest_brief=1 \
        --gtest_filter='FormAtScreenDensity.*'; then
        grep 'at .* dpi' "$out/form_main_test-$dpi.log" || true
        tail -n 1 "$out/form_main_test-$dpi.log"
    else
        cat "$out/form_main_test-$dpi.log"
        status=1
    fi
done
set_dpi 96

installed="$WINEPREFIX/drive_c/Program Files/Vantor"
# Wine's msiexec puts a per-machine menu entry in the user's Start menu.
menu_entries() {
    find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" -name Vantor.lnk 2>/dev/null
}
msi=$(ls "$build"/vantor-*-windows-x64.msi)
echo "== installing $(basename "$msi") silently"
if "$wine" msiexec /i "$(windows_path "$msi")" /qn; then
    for file in "$installed/vantor.exe" "$installed/vantor-cli.exe" "$installed/LICENSE.txt"; do
        [ -f "$file" ] || { echo "FAIL: the installer left no $file"; status=1; }
    done
    [ -n "$(menu_entries)" ] || { echo "FAIL: no Start-menu entry"; status=1; }
    cmp -s "$installed/vantor.exe" "$build/app/vantor.exe" ||
        { echo "FAIL: the installed vantor.exe is not the one built"; status=1; }
    # nec2c.exe beside vantor-cli.exe, where its design check looks first.
    if [ -f "$build/app/nec2c.exe" ]; then
        cmp -s "$installed/nec2c.exe" "$build/app/nec2c.exe" ||
            { echo "FAIL: the installer left no nec2c.exe beside vantor-cli.exe"; status=1; }
        [ -f "$installed/nec2c-COPYING.txt" ] || { echo "FAIL: no nec2c-COPYING.txt"; status=1; }
    fi
else
    echo "FAIL: msiexec /i ended with status $?"
    status=1
fi

echo "== the installed vantor.exe, driven (drive_vantor.exe)"
"$wine" "$build/app/vantor-cli.exe" 7.1 >"$out/expected-7.1.txt"
flag=$out/screenshot-taken
rm -f "$flag" "$out/window-7.100-wine.png" "$out/drive_vantor.log"
"$wine" "$out/drive_vantor.exe" "$(windows_path "$installed/vantor.exe")" \
    "$(windows_path "$out/expected-7.1.txt")" "$(windows_path "$flag")" >"$out/drive_vantor.log" 2>&1 &
driver=$!
# Until it shows the results, or has ended (with its last line).
for _ in $(seq 600); do
    grep -q '^SHOWN\|^FAIL\|^drive_vantor' "$out/drive_vantor.log" 2>/dev/null && break
    sleep 0.1
done
shot=$out/window-7.100-wine.png
corner=$(grep '^SHOWN' "$out/drive_vantor.log" | tr -d '\r' || true)
if [ -n "$corner" ]; then
    set -- $corner
    import -window root -crop "678x539+$2+$3" +repage "$shot" || echo "FAIL: no screenshot"
fi
touch "$flag"
if wait "$driver"; then
    grep -v '^SHOWN' "$out/drive_vantor.log"
    if [ -f "$qt_shot" ]; then
        sh "$source/tests/win32/compare_with_qt.sh" "$shot" "$qt_shot" || status=1
    else
        echo "== no Qt screenshot ($qt_shot): the comparison is left out"
    fi
else
    cat "$out/drive_vantor.log"
    status=1
fi

echo "== removing it (msiexec /x)"
if "$wine" msiexec /x "$(windows_path "$msi")" /qn; then
    if [ -e "$installed" ] || [ -n "$(menu_entries)" ]; then
        echo "FAIL: left after msiexec /x:"
        find "$installed" 2>/dev/null
        menu_entries
        status=1
    fi
else
    echo "FAIL: msiexec /x ended with status $?"
    status=1
fi
exit $status
