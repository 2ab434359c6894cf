#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed program on a virtual X server of its own and checks its
# window: captioned Gotario, a 1169 x 583 client area, and the window class
# its desktop entry names as StartupWMClass.
#   window-test.sh PROGRAM WM_CLASS
set -euo pipefail

program=$1 wm_class=$2
for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "'$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"
is() { [ "$1" = "$2" ] || { echo "       got '$1', expected '$2'"; return 1; }; }

source "$(dirname "$(realpath "$0")")/../lib/virtual-display.sh"
start_virtual_display "$work" || { echo "FAIL - Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=""
end=$((SECONDS + 60))
while :; do
    window=$(xdotool search --onlyvisible --name '^Gotario$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    if ! kill -0 "$app_pid" 2>/dev/null; then
        status=0
        wait "$app_pid" || status=$?
        app_pid=""
        echo "       the program ended, with status $status, before its window showed"
        break
    fi
    if [ "$SECONDS" -ge "$end" ]; then
        echo "       gave up after 60 seconds waiting for the window Gotario to show"
        break
    fi
    sleep 0.1
done
check "$(basename "$program") opens its window, captioned Gotario" test -n "$window"
if [ -n "$window" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    check "the window's client area is 1169 x 583" is "${WIDTH}x${HEIGHT}" "1169x583"
    # WM_CLASS(STRING) = "instance", "class": X11 docks match the class.
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    check "the window's class is the desktop entry's StartupWMClass" is "$class" "$wm_class"
fi
if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
fi

if [ "$failures" -ne 0 ]; then
    echo "the program said:"
    cat "$work/program.log"
    exit 1
fi
