#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The seeded monkey (monkey.py) on the real program, on a virtual X server
# with a session bus and the AT-SPI registry, through which it reads the
# program's state. At the end the window is closed as a user closes it, and
# the program must end with status 0: a sanitizer build reports its leaks
# then. With MONKEY_MEMORY set, the program's resident memory is written to
# that file after every batch (monkey.py says how).
#   monkey.sh PATH/TO/gotario SEED EVENTS
set -euo pipefail
program=$(realpath "$1")
seed=$2
events=$3
here=$(dirname "$(realpath "$0")")
for tool in Xvfb dbus-run-session xdotool import /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "monkey: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

source "$(dirname "$(realpath "$0")")/../lib/virtual-display.sh"
start_virtual_display "$work" || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

dbus-run-session -- bash -c '
    "$1" >"$2/program.log" 2>&1 &
    app=$!
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "^Gotario$" | head -1)
    if [ -z "$id" ]; then
        echo "FAIL - gave up after 60 seconds waiting for the window Gotario to show; the program said:"
        cat "$2/program.log"
        kill "$app" 2>/dev/null
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$id")"
    status=0
    /usr/bin/python3 "$3/monkey.py" "$app" "$id" "$X" "$Y" "$4" "$5" || status=$?
    if [ "$status" -eq 0 ]; then
        /usr/bin/python3 "$3/../lib/close-window.py" "$id" || status=$?
        # The bound on its end: long enough for a sanitizer build to check for leaks as it ends.
        ( sleep 60; kill -KILL "$app" 2>/dev/null \
              && echo "       gave up after 60 seconds waiting for the closed program to end" ) &
        watchdog=$!
        ended=0
        wait "$app" || ended=$?
        kill "$watchdog" 2>/dev/null || true
        if [ "$ended" -ne 0 ]; then
            echo "FAIL - closed as a user closes it, the program ended with status $ended, not 0"
            status=1
        fi
    else
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    fi
    [ "$status" -eq 0 ] || { echo "--- the program said:"; cat "$2/program.log"; }
    exit "$status"
' monkey "$program" "$work" "$here" "$seed" "$events"
