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
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test asan

status=0
started=$SECONDS
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j2 || status=1
echo "test.sh: the normal build and its tests took $((SECONDS - started)) s"

started=$SECONDS
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j2 || status=1
cat build/asan/tests/fuzz/runs/*/summary.txt 2>/dev/null || true
echo "test.sh: the sanitizer build and its tests took $((SECONDS - started)) s"

started=$SECONDS
GOTARIO_HOST_BUILD=build/test scripts/windows.sh --test || status=1
echo "test.sh: the Windows build and its tests took $((SECONDS - started)) s"
exit "$status"
