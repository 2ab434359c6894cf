#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Gotario with its tests (installing what they need) and runs every test:
# the offscreen window tests and the end-to-end ones under a virtual X server.
# Twice: in the normal build, and in the sanitizer build (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer), which also replays the fuzzers' corpus and
# fuzzes each harness for a minute. Then the Windows build (scripts/windows.sh):
# its unit and offscreen tests, the real program and its installer under Wine.
# --linux-only leaves the Windows stage out.
#   scripts/test.sh [--linux-only]
set -euo pipefail
cd "$(dirname "$0")/.."
windows=true
case "${1:-}" in
    "") ;;
    --linux-only) windows=false ;;
    *) echo "test.sh: unknown option '$1' (--linux-only leaves the Windows build and its tests out)" >&2; exit 2 ;;
esac
if $windows; then
    scripts/install-deps.sh test asan windows
    # The Windows build's libraries (Qt's the longest by far, when not cached)
    # build at the lowest priority beside the Linux builds, using the time
    # those spend waiting on their end-to-end tests; the Windows stage takes
    # them from the cache, waiting for this build if it is still going.
    # Should the run end early, that build is stopped with it.
    mkdir -p build
    source scripts/background-job.sh
    start_background_job build/windows-thirdparty.log scripts/windows-thirdparty.sh
else
    scripts/install-deps.sh test asan
fi

status=0
started=$SECONDS
# Warnings are errors here: a build that warns fails the run.
cmake --preset test -DGOTARIO_WERROR=ON >/dev/null
cmake --build --preset test
ctest --preset test -j2 || status=1
echo "test.sh: the normal build and its tests took $((SECONDS - started)) s"

started=$SECONDS
cmake --preset asan -DGOTARIO_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan -j2 || status=1
cat build/asan/tests/fuzz/runs/*/summary.txt 2>/dev/null || true
echo "test.sh: the sanitizer build and its tests took $((SECONDS - started)) s"

if $windows; then
    started=$SECONDS
    wait_background_job || echo "test.sh: building the Windows libraries failed (build/windows-thirdparty.log); trying again"
    GOTARIO_HOST_BUILD=build/test scripts/windows.sh --test || status=1
    echo "test.sh: the Windows build and its tests took $((SECONDS - started)) s"
fi
exit "$status"
