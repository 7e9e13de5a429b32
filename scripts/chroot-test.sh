#!/bin/sh
# Runs the README's two commands as a new user of another Debian release
# would: in a fresh minimal Debian chroot (debootstrap --variant=minbase),
# `scripts/run.sh` until its window shows on an Xvfb server, then the
# optimised build's suites of `scripts/test.sh` (`scripts/test.sh
# other-release`; the soft and sanitizer builds, the fuzzing and the cross
# builds run on the machine's own release).
#
# Usage: scripts/chroot-test.sh [CODENAME]    (default: trixie, Debian 13)
#
# The minimal base is made once per machine, from the Debian mirror that
# apt already uses, and kept in /var/cache/vantor/chroots/CODENAME; each
# run unpacks a fresh copy of it into a folder of its own under /var/tmp
# (outside the source tree, so that nothing that walks the tree meets the
# mounted /proc, /dev and /sys), removed at the end: every run starts from a
# machine on which nothing was installed. The packages that the run
# downloads, and the objects its builds compile (ccache), are kept beside
# the base, so a later run neither fetches nor compiles them again. The logs and a screenshot of the window stay in
# build/chroot-CODENAME. Needs root (chroot, mount).
set -eu
cd "$(dirname "$0")/.."
source_dir=$(pwd)
codename=${1:-trixie}
started=$(date +%s)
elapsed() {
    echo "== $codename chroot: $1: $(($(date +%s) - started)) s so far"
}

if [ "$(id -u)" -ne 0 ]; then
    echo "$0: needs root, for chroot and mount" >&2
    exit 1
fi
for tool in debootstrap Xvfb xdotool xdpyinfo import; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

cache=/var/cache/vantor/chroots
base=$cache/$codename
debs=$cache/$codename-debs
ccache_dir=$cache/$codename-ccache
logs=$source_dir/build/chroot-$codename

# The Debian archives of the machine's own apt sources: the same mirror
# serves every release.
. "$source_dir/scripts/debian-archive.sh"
mirror=$(debian_archive)
security=$(debian_security_archive)

# The base: made when missing, or when an earlier making was cut short
# (the mark is written last).
if [ ! -f "$base/.vantor-base-complete" ]; then
    echo "== making the $codename base from $mirror (kept in $base)"
    rm -rf --one-file-system "$base" "$base.new"
    mkdir -p "$cache"
    debootstrap --variant=minbase "$codename" "$base.new" "$mirror" >"$cache/$codename-debootstrap.log" 2>&1 ||
        { tail -n 30 "$cache/$codename-debootstrap.log"; exit 1; }
    # The release's updates and security archives, as on an installed system.
    {
        echo "deb $mirror $codename main"
        echo "deb $mirror $codename-updates main"
        [ -z "$security" ] || echo "deb $security $codename-security main"
    } >"$base.new/etc/apt/sources.list"
    rm -rf "$base.new/var/cache/apt/archives/"*.deb
    touch "$base.new/.vantor-base-complete"
    mv "$base.new" "$base"
fi
elapsed "base ready"

# The processes started here, and everything mounted into the run's root.
root=
xvfb_pid=
program_pid=
# Every process whose root is `$1`, however it was started: the chroot's
# own children do not die with the command that started them.
processes_rooted_in() {
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$1" ] && echo "${proc#/proc/}"
    done
    return 0
}
# Stops what runs in root `$1`, then unmounts everything under it, deepest
# first.
release_root() {
    pids=$(processes_rooted_in "$1")
    if [ -n "$pids" ]; then
        kill $pids 2>/dev/null || true
        sleep 2
        pids=$(processes_rooted_in "$1")
        [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
    fi
    for mount in $(findmnt -rn -o TARGET | grep -F "$1/" | sort -r); do
        umount -l "$mount" 2>/dev/null || true
    done
}
# Removes root `$1`, only when nothing is mounted in it any more.
remove_root() {
    if findmnt -rn -o TARGET | grep -qF "$1/"; then
        echo "$0: something is still mounted under $1; left in place" >&2
    else
        rm -rf --one-file-system "$1"
    fi
}
unmount_all() {
    [ -n "$root" ] || return 0
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    release_root "$root"
}
# On every exit: the test logs kept, everything unmounted, and the root
# removed only when nothing is mounted in it any more.
finish() {
    for log in "$root"/src/vantor/build/*/Testing/Temporary/LastTest*.log; do
        [ -f "$log" ] && cp "$log" "$logs/$(basename "$(dirname "$(dirname "$(dirname "$log")")")")-$(basename "$log")"
    done
    unmount_all
    remove_root "$root"
}
# The roots of earlier runs that were killed before they could clean up
# (SIGKILL, a lost machine): each names the run's shell, and is released
# once that shell is gone.
for stale in /var/tmp/vantor-chroot-"$codename".*; do
    [ -d "$stale" ] || continue
    owner=$(cat "$stale.owner" 2>/dev/null || echo)
    [ -n "$owner" ] && kill -0 "$owner" 2>/dev/null && continue
    echo "== $codename chroot: releasing $stale, left by an earlier run"
    release_root "$stale"
    remove_root "$stale"
    [ -d "$stale" ] || rm -f "$stale.owner"
done
rm -rf "$logs"
mkdir -p "$logs" "$debs"
root=$(mktemp -d "/var/tmp/vantor-chroot-$codename.XXXXXX")
echo $$ >"$root.owner"
trap 'finish; rm -f "$root.owner"' EXIT
trap 'exit 1' INT TERM
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
mount --bind "$debs" "$root/var/cache/apt/archives"
# The objects its builds compiled are kept beside the base too: a later run
# compiles only what changed (the build finds ccache once run.sh installs it).
mkdir -p "$ccache_dir" "$root/root/.cache/ccache"
mount --bind "$ccache_dir" "$root/root/.cache/ccache"

# The checkout as its user has it: git's files, with the working tree's
# changes, and the repository itself, which the formatting check lists.
mkdir -p "$root/src/vantor"
git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf - --no-recursion |
    tar -xf - -C "$root/src/vantor"
cp -a "$(git rev-parse --git-common-dir)" "$root/src/vantor/.git"
elapsed "fresh root unpacked"

# in_chroot COMMAND...: runs in the sources, as root with a login's
# environment, without the host's variables.
in_chroot() {
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 TERM=dumb CI="${CI:-}" ${DISPLAY:+DISPLAY=$DISPLAY} \
        chroot "$root" sh -c 'cd /src/vantor && exec "$@"' sh "$@"
}

# 1. The README's first command under a virtual display on this machine,
#    whose socket is lent to the chroot: it installs what is missing,
#    builds and starts the window.
mkdir -p "$root/tmp/.X11-unix"
. tests/support/xvfb.sh
start_xvfb "$logs" 1024x768x24
work=$logs
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
echo "== $codename chroot: scripts/run.sh on $DISPLAY (log: $work/run.log)"
in_chroot scripts/run.sh >"$work/run.log" 2>&1 &
program_pid=$!
title=" Calculs pour antennes Vantor"
window=
while kill -0 "$program_pid" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 1
done
if [ -z "$window" ]; then
    tail -n 60 "$work/run.log"
    echo "FAIL: scripts/run.sh ended without showing the window"
    exit 1
fi
elapsed "scripts/run.sh showed the window"
# A calculation as a user makes one: the field starts with its text
# selected, so typing replaces it.
sleep 1
xdotool windowfocus --sync "$window"
xdotool type --window "$window" --delay 50 '7,1'
xdotool key --window "$window" Return
sleep 1
import -window root "$logs/window-7,1.png"
echo "== $codename chroot: screenshot after 7,1 and Enter: $logs/window-7,1.png"
# run.sh ends in the window's program, which says its process id.
kill "$(xdotool getwindowpid "$window")"
wait "$program_pid" 2>/dev/null || true
program_pid=
umount -l "$root/tmp/.X11-unix"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
unset DISPLAY

# 2. The optimised build's suites of the README's second command; the
#    other builds run on the host's own release.
# In the background, and waited for: the shell handles a signal only
# between commands, and `wait` is one it can interrupt.
in_chroot scripts/test.sh other-release &
program_pid=$!
wait "$program_pid"
program_pid=
elapsed "scripts/test.sh other-release passed"
