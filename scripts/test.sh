#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Gotario with its tests (installing what they need) and runs every test.
# First the quick check (scripts/check.sh: the licence check, the scripts,
# the build with warnings as errors, the unit and offscreen tests), which
# ends the run at once when it fails. Then the normal build's whole suite:
# the offscreen window tests and the end-to-end ones under virtual X servers,
# each long one on a display of its own, side by side. Then the sanitizer
# build (clang, AddressSanitizer and UndefinedBehaviorSanitizer): what the
# sanitizers add, the tests that run the program's own code, its fuzzers'
# corpus replayed and each harness fuzzed for a minute. Beside it from the
# end of the normal stage on, the Debian 13 stage (scripts/debian13.sh
# --test): the build and its tests on the current stable release, in a cached
# chroot, and the Debian 12 package installed and heard there. Then the
# Windows build (scripts/windows.sh): its unit and offscreen tests, the real
# program and its installer under Wine. Last the web version (scripts/web.sh
# --test): built for WebAssembly in a chroot of its own and driven in
# headless Chromium.
# The Windows and web libraries (Qt twice, most of an hour when built) are
# restored from the archives in GOTARIO_PREBUILT when it names them
# (scripts/prebuilt.sh); otherwise they build at the lowest priority from the
# start, beside the Linux builds. Every stage sizes itself by the processors
# the run may use (nproc).
# --linux-only leaves out the Windows, the Debian 13 and the web stages;
# --no-debian13 and --no-web one of them alone.
#   scripts/test.sh [--linux-only] [--no-debian13] [--no-web]
set -euo pipefail
cd "$(dirname "$0")/.."
windows=true
debian13=true
web=true
for option in "$@"; do
    case "$option" in
        --linux-only) windows=false debian13=false web=false ;;
        --no-debian13) debian13=false ;;
        --no-web) web=false ;;
        *) echo "test.sh: unknown option '$option' (--linux-only runs only this machine's Linux builds," \
                "--no-debian13 leaves the Debian 13 stage out, --no-web the web stage)" >&2; exit 2 ;;
    esac
done
# The jobs started beside the builds are stopped should the run end early.
source scripts/background-job.sh
source scripts/test-selection.sh
mkdir -p build
if $windows; then
    scripts/install-deps.sh test asan windows
    # The Windows build's libraries (Qt's the longest by far, when not cached)
    # build at the lowest priority beside the Linux builds, using the time
    # those spend waiting on their end-to-end tests; the Windows stage takes
    # them from the cache, waiting for this build if it is still going.
    # Should the run end early, that build is stopped with it.
    start_background_job build/windows-thirdparty.log scripts/windows-thirdparty.sh
    windows_libraries=$background_job
else
    scripts/install-deps.sh test asan
fi
if $debian13; then
    # The Debian 13 chroot and its packages, mostly downloads, are made while
    # the Linux builds run; the stage after them waits for the chroot's lock.
    scripts/install-deps.sh debian13
    start_background_job build/debian13-prepare.log scripts/debian13-chroot.sh scripts/install-deps.sh test
    debian13_prepared=$background_job
fi

if $web; then
    # The web version's chroot, its packages, its libraries and Qt for
    # WebAssembly (the longest part by far when not cached) are made at the
    # lowest priority beside the Linux builds; the web stage waits for them.
    scripts/install-deps.sh debian13 web
    start_background_job build/web-libraries.log env GOTARIO_WEB_NICE=19 nice -n 19 scripts/web.sh --libraries
    web_libraries=$background_job
fi

status=0
jobs=$(nproc)
started=$SECONDS
# The quick check builds the normal tree with warnings as errors, and the
# rest goes on from it; a slip ends the run here, in minutes.
if ! scripts/check.sh; then
    echo "test.sh: the quick check (scripts/check.sh) failed; nothing else was run" >&2
    exit 1
fi
echo "test.sh: the quick check took $((SECONDS - started)) s"

started=$SECONDS
# Most long tests wait on X servers, Orca and the program far more than
# they compute, so they run side by side; those that compute say how many
# processors they take (ctest's PROCESSORS).
ctest --preset test -j "$jobs" -E "$quick_tests" || status=1
echo "test.sh: the normal stage's tests took $((SECONDS - started)) s"

if $debian13; then
    # Beside the sanitizer stage from here on: the Debian 12 package it
    # installs is the one the package test just made. Its log is printed once
    # it ends.
    wait_background_job "$debian13_prepared" \
        || echo "test.sh: preparing the Debian 13 chroot failed (build/debian13-prepare.log); the stage tries again"
    debian13_started=$SECONDS
    start_background_job build/debian13.log scripts/debian13.sh --test
    debian13_stage=$background_job
fi

started=$SECONDS
cmake --preset asan -DGOTARIO_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs" -E "$not_under_sanitizers" || status=1
cat build/asan/tests/fuzz/runs/*/summary.txt 2>/dev/null || true
echo "test.sh: the sanitizer build and its tests took $((SECONDS - started)) s"

if $windows; then
    started=$SECONDS
    wait_background_job "$windows_libraries" || echo "test.sh: building the Windows libraries failed (build/windows-thirdparty.log); trying again"
    GOTARIO_HOST_BUILD=build/test scripts/windows.sh --test || status=1
    echo "test.sh: the Windows build and its tests took $((SECONDS - started)) s"
fi

if $web; then
    # Beside the Debian 13 stage, which still runs in the background.
    started=$SECONDS
    wait_background_job "$web_libraries" \
        || { tail -20 build/web-libraries.log; echo "test.sh: building the web version's libraries failed (build/web-libraries.log); trying again"; }
    GOTARIO_HOST_BUILD=build/test scripts/web.sh --test || status=1
    echo "test.sh: the web stage took $((SECONDS - started)) s, its libraries in the background $(sed -n 's/^web.sh: the libraries and Qt took //p' build/web-libraries.log)"
fi

if $debian13; then
    debian13_status=0
    wait_background_job "$debian13_stage" || debian13_status=$?
    cat build/debian13.log
    [ "$debian13_status" -eq 0 ] || status=1
    echo "test.sh: the Debian 13 stage took $((SECONDS - debian13_started)) s"
fi

exit "$status"
