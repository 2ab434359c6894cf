#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys held down on a real X server with its keyboard's repeat on, under a
# window manager, with a session bus and the AT-SPI registry through which
# held_keys.py reads the totals: a use's key, I, F11 and Space on a button
# each act once, however long they are held.
#   held_keys.sh PATH/TO/gotario
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb dbus-run-session xdotool xset openbox /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "held_keys: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$here/../lib/virtual-display.sh"
start_virtual_display "$work" 1600x1000x24 || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The keyboard repeats as a desktop's does, a little faster: after 250 ms,
# 30 times a second.
xset r on
xset r rate 250 30
xset q | grep -q 'auto repeat: *on' || { echo "FAIL - the X server's keyboard repeat could not be turned on"; exit 1; }
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
wm_ready || { echo "FAIL - gave up after 10 seconds waiting for openbox to take the screen:"; cat "$work/openbox.log"; exit 1; }

dbus-run-session -- bash -c '
    "$1" >"$2/program.log" 2>&1 &
    app=$!
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^Gotario$" | head -1)
    if [ -z "$id" ]; then
        echo "FAIL - gave up after 20 seconds waiting for the window Gotario to show; the program said:"
        cat "$2/program.log"
        exit 1
    fi
    status=0
    timeout 120 /usr/bin/python3 "$3/held_keys.py" "$app" "$id" 1600 1000 || status=$?
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    [ "$status" -eq 0 ] || { echo "--- the program said:"; cat "$2/program.log"; }
    exit "$status"
' held_keys "$program" "$work" "$here"
