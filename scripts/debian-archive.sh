# Sourced by the scripts that fetch from Debian: the archives that the
# machine's own apt configuration names, so that a machine behind its own
# mirror works and no archive is written into the tree.
#
# debian_archive: the URI of the archive of the machine's own release
#   (the one whose suite is its codename), without a trailing slash.
# debian_security_archive: the URI of its security archive (suite
#   CODENAME-security), or nothing when apt has none.
# Both read `apt-get indextargets`, which lists what `apt-get update`
# fetched: run that first on a machine that has never updated.

# archive_of_suite SUITE: the first URI whose suite is SUITE.
archive_of_suite() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' 2>/dev/null |
        awk -v suite="$1" '$2 == suite { sub("/$", "", $1); print $1; exit }'
}

debian_codename() {
    (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}

debian_archive() {
    archive=$(archive_of_suite "$(debian_codename)")
    if [ -z "$archive" ]; then
        echo "$0: apt's sources name no Debian archive for $(debian_codename); add one, then apt-get update" >&2
        return 1
    fi
    echo "$archive"
}

debian_security_archive() {
    archive_of_suite "$(debian_codename)-security"
}
