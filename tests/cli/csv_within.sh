#!/bin/sh
# Compares a CSV file of the design check with its reference: the same
# header and as many rows; the frequencies and band names as they are; R and
# X within 1e-3 of their size (nec2c prints 5 significant digits, so a last
# digit that moves with another C library moves them by 1e-4 of it); every
# other figure (VSWR, shares in %, gains in dBi, angles) within 0.01.
# Prints the largest differences found.
# Usage: csv_within.sh REFERENCE ACTUAL
reference=$1
actual=$2
tr -d '\r' <"$actual" | awk -F, -v reference="$reference" '
    function abs(x) { return x < 0 ? -x : x }
    {
        if ((getline line < reference) <= 0) { print "more rows than the reference"; bad = 1; exit }
        n = split(line, want, ",")
        if (NR == 1) {
            if ($0 != line) { print "header: " $0 "\n  reference: " line; bad = 1; exit }
            for (i = 1; i <= n; i++) name[i] = want[i]
            next
        }
        if (NF != n) { print "row " NR ": " NF " fields, the reference " n; bad = 1; next }
        for (i = 1; i <= n; i++) {
            if (name[i] ~ /MHz$|^Band$/) {
                if ($i != want[i]) { print "row " NR ", " name[i] ": " $i ", not " want[i]; bad = 1 }
            } else if (name[i] ~ /^[RX] ohms$/) {
                d = abs($i - want[i]) / (abs(want[i]) > 1 ? abs(want[i]) : 1)
                if (d > largest_rx) largest_rx = d
                if (d > 1e-3) { print "row " NR ", " name[i] ": " $i ", the reference " want[i]; bad = 1 }
            } else {
                d = abs($i - want[i])
                if (d > largest) largest = d
                if (d > 0.01) { print "row " NR ", " name[i] ": " $i ", the reference " want[i]; bad = 1 }
            }
        }
    }
    END {
        if (!bad && (getline line < reference) > 0) { print "fewer rows than the reference"; bad = 1 }
        printf "%s: %d rows; largest difference %.3g (R and X: %.3g of their size)\n", \
               FILENAME == "-" ? "csv" : FILENAME, NR - 1, largest, largest_rx
        exit bad
    }'
