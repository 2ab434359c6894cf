#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a fuzz harness once on every file of a corpus, each in a process of
# its own, so that one failing file does not hide the others; says which
# files fail and why.
#   replay-corpus.sh HARNESS CORPUS-DIRECTORY
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: replay-corpus.sh HARNESS CORPUS-DIRECTORY" >&2; exit 2; }
harness=$1 corpus=$2
[ -x "$harness" ] || { echo "replay: the harness $harness is not built" >&2; exit 1; }
files=("$corpus"/*)
[ -f "${files[0]}" ] || { echo "replay: the corpus $corpus holds no file" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0
for file in "${files[@]}"; do
    # The limits of run-fuzzer.sh, with more time for a slow machine.
    if "$harness" -timeout=60 -rss_limit_mb=2048 -malloc_limit_mb=1024 -artifact_prefix="$scratch/" "$file" >"$scratch/log" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        # The harness's own sentence, or else the sanitizer's or libFuzzer's first report.
        reason=$(grep -m1 -E 'FUZZ FINDING|runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$scratch/log" \
                 || tail -n 1 "$scratch/log")
        echo "FAIL - $(basename "$file"): $reason"
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
