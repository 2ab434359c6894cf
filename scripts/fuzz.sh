#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes the picture decoders and the description reader longer than the test
# suite does: each harness in turn, SECONDS each (600 by default), in the
# sanitizer build, which it builds first (installing what it needs).
#   scripts/fuzz.sh [SECONDS [NAME...]]     NAME: jpeg, png or description
# A finding, the input that failed, is saved in build/asan/fuzz/NAME/findings/;
# the inputs that reached new code are kept in build/asan/fuzz/NAME/corpus/
# and grow from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS [NAME...]]" >&2; exit 2; }
[ $# -eq 0 ] || shift

scripts/install-deps.sh asan
cmake --preset asan >/dev/null
cmake --build --preset asan

# As the asan test preset sets them.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

manifest=build/asan/tests/fuzz/fuzzers.tsv
status=0 ran=0
while IFS=$'\t' read -r name harness seeds dictionary max_len; do
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    ran=$((ran + 1))
    echo "fuzz $name: $seconds s; findings go to build/asan/fuzz/$name/findings/"
    tests/fuzz/run-fuzzer.sh "$name" "$harness" "$seeds" "$dictionary" "$max_len" "$seconds" \
        "build/asan/fuzz/$name" || status=1
done <"$manifest"
[ "$ran" -gt 0 ] || { echo "fuzz.sh: no harness is named $*; the harnesses are: $(cut -f1 "$manifest" | xargs)" >&2; exit 2; }
exit "$status"
