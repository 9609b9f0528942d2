#!/bin/sh
# Plays levels 1, 5 and 10 with the weapon the campaign affords, six seeds for each profile, and
# holds every level and profile's share of wins and median share of the clock used, and each
# level's latest first blow on a player standing still, to the bands in BANDS.
# usage: check_bands.sh [LAUNCHER...] ZEDFALL BANDS
set -eu
n=$#
bands=$(eval echo "\${$n}")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Everything but the last argument runs the program.
set -- $(echo "$@" | awk '{ for (i = 1; i < NF; ++i) printf "%s ", $i }')
"$@" --balance --levels 1,5,10 --seeds 6 --weapons campaign --jobs 8 >"$out"
awk -v bands="$bands" '
    $1 == "balance" {
        for (i = 2; i <= NF; ++i) { split($i, kv, "="); f[kv[1]] = kv[2] }
        key = f["level"] " " f["profile"]
        wins[key] += f["wins"]; runs[key] += f["runs"]
        # The cell medians, weighted by runs, stand for the level and profile.
        used[key] += f["time_used"] * f["runs"]
    }
    $1 == "balance-idle" {
        split($2, l, "="); split($3, b, "=")
        blow[l[2]] = b[2]
    }
    END {
        bad = 0
        while ((getline line < bands) > 0) {
            if (line ~ /^[ \t]*(#|$)/) continue
            split(line, w, /[ \t]+/)
            if (w[1] == "idle") {
                level = w[2]; limit = w[3]
                if (!(level in blow)) { print "no stand-still row for level " level; bad = 1; continue }
                if (limit == "any") continue
                if (blow[level] == "none" || blow[level] + 0 > limit + 0) {
                    print "level " level ": the first blow on a player standing still came at " blow[level] ", not within " limit " s"
                    bad = 1
                }
                continue
            }
            key = w[1] " " w[2]
            if (!(key in runs) || runs[key] == 0) { print "no runs for level " w[1] " " w[2]; bad = 1; continue }
            share = wins[key] / runs[key]; clock = used[key] / runs[key]
            printf "level %s %-7s wins %d/%d (%.2f, band %s-%s), time used %.2f (band %s-%s)\n", w[1], w[2], wins[key], runs[key], share, w[3], w[4], clock, w[5], w[6]
            if (share < w[3] || share > w[4] || clock < w[5] || clock > w[6]) { print "  outside its band"; bad = 1 }
        }
        exit bad
    }' "$out"
