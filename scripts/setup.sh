#!/bin/sh
# Installs the Debian packages listed in scripts/debian-packages.txt that are
# not installed yet, and generates the locales that the tests use. Does
# nothing when all are present.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

# A line is a package name, optionally followed by `not:RELEASE,...`: the
# codenames of the Debian releases that do not have that package.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
wanted=$(grep -v -e '^#' -e '^[[:space:]]*$' "$here/debian-packages.txt" |
    while read -r package condition; do
        case "$condition" in
        not:*) case ",${condition#not:}," in *",$codename,"*) continue ;; esac ;;
        esac
        echo "$package"
    done)
missing=""
for package in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi

# The comma-decimal locales in which the tests run a second time.
generate=""
for name in fr_FR de_DE; do
    locale -a | grep -qx "$name.utf8" || generate="$generate $name"
done
if [ -n "$generate" ]; then
    echo "Generating locales:$generate"
    for name in $generate; do
        $sudo sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    done
    $sudo locale-gen
fi
