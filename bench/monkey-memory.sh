#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Whether the program's memory grows in a long session: the seeded monkey
# (tests/monkey) on the optimised build, its resident memory read after every
# batch of 40 events. Prints the memory at the start, after each tenth of the
# run and at the end, and the growth per 1,000 events over the second half,
# when the caches of the first uses (fonts, glyphs, the message box's
# widgets) are full. PROGRAM runs another build instead.
#   bench/monkey-memory.sh [EVENTS] [SEED]     (6,000 events, seed 20261215 by default)
#   PROGRAM=path/to/gotario bench/monkey-memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-6000}
seed=${2:-20261215}

program=${PROGRAM:-}
if [ -z "$program" ]; then
    scripts/install-deps.sh bench >/dev/null
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target gotario >/dev/null
    program=build/bench/app/gotario
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

MONKEY_MEMORY=$log tests/monkey/monkey.sh "$program" "$seed" "$events" | tail -1
lines=$(wc -l <"$log")
[ "$lines" -ge 2 ] || { echo "monkey-memory.sh: the monkey recorded no memory" >&2; exit 1; }
echo "events  resident kB"
awk -v n="$lines" 'NR == 1 || NR == n || NR % int(n / 10 > 0 ? n / 10 : 1) == 0' "$log"
awk -v n="$lines" '
    NR == int(n / 2) { e0 = $1; m0 = $2 }
    NR == n { printf "second half: %+.1f kB per 1,000 events (%d kB over %d events)\n",
                     ($2 - m0) * 1000 / ($1 - e0), $2 - m0, $1 - e0 }' "$log"
