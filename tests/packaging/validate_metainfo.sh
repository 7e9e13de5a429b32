#!/bin/sh
# Validates the AppStream record offline and strictly (warnings fail), and
# checks that its newest release is the version being built, so a new
# version cannot ship without its release entry.
set -eu
metainfo=$1
version=$2

if ! command -v appstreamcli >/dev/null; then
    echo "appstreamcli is missing: install appstream" >&2
    exit 1
fi
appstreamcli validate --no-net --strict "$metainfo"

# Releases are listed newest first.
newest=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "FAIL: the newest release in $metainfo is '$newest', the build is $version" >&2
    exit 1
fi
echo "ok: $metainfo, newest release $newest"
