#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes one harness for a bounded time, starting from its seed corpus. The
# inputs that reach new code are kept in OUT/corpus (the seeds are never
# written to), and a finding, the input that failed, is saved in OUT/findings.
# The last line it prints is also left in OUT/summary.txt.
#   run-fuzzer.sh NAME HARNESS SEEDS DICTIONARY MAX_LEN SECONDS OUT
set -euo pipefail

[ $# -eq 7 ] || { echo "usage: run-fuzzer.sh NAME HARNESS SEEDS DICTIONARY MAX_LEN SECONDS OUT" >&2; exit 2; }
name=$1 harness=$2 seeds=$3 dictionary=$4 max_len=$5 seconds=$6 out=$7
[ -x "$harness" ] || { echo "fuzz $name: the harness $harness is not built" >&2; exit 1; }
[ -d "$seeds" ] || { echo "fuzz $name: the seed corpus $seeds is missing" >&2; exit 1; }
mkdir -p "$out/corpus" "$out/findings"
log=$out/fuzz.log summary=$out/summary.txt
rm -f "$summary"

# -timeout: an input that takes longer than that is a finding (a hang).
# -rss_limit_mb: so is one that makes the process use more memory, and
# -malloc_limit_mb one that asks for more than 1 GB in one go: the most a form
# needs at once is a picture at the size limit, 400 MB.
status=0
"$harness" -max_total_time="$seconds" -max_len="$max_len" -dict="$dictionary" -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$out/findings/" "$out/corpus" "$seeds" >"$log" 2>&1 || status=$?

final_stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz $name: the input that failed is in $out/findings/; replay it with: $harness FILE"
    echo "fuzz $name: FINDING (libFuzzer exit status $status) after $(final_stat number_of_executed_units) inputs" \
        | tee "$summary"
    exit 1
fi
echo "fuzz $name: no finding in $seconds s: $(final_stat number_of_executed_units) inputs tried" \
     "($(final_stat average_exec_per_sec) a second), $(final_stat new_units_added) new inputs kept in $out/corpus," \
     "peak memory $(final_stat peak_rss_mb) MB" | tee "$summary"
