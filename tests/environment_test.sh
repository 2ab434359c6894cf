#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program in environments that go wrong: no display, a display with no
# server, an unknown platform, an unusable scale factor, and its window
# destroyed by another client. Each ends with its sentence and its status,
# within a few seconds.
#   environment_test.sh PATH/TO/gotario
set -uo pipefail
program=$(realpath "$1")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "environment_test: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work"

failures=0
check() {  # check WHAT CONDITION...
    local what=$1; shift
    if "$@"; then echo "ok   - $what"; else echo "FAIL - $what"; failures=$((failures + 1)); fi
}
contains() { grep -qF -- "$2" "$1"; }

# No display: one sentence in each language, status 1, no abort.
no_display() {  # no_display WHAT ENV...
    local what=$1; shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$program" >"$work/out" 2>&1 || status=$?
    check "$what: status 1 (got $status)" [ "$status" -eq 1 ]
    check "$what: says so in Spanish" contains "$work/out" "no hay una pantalla gráfica disponible"
    check "$what: and in English" contains "$work/out" "no graphical display is available"
    check "$what: not the platform's advice to reinstall" bash -c "! grep -q 'Reinstalling' '$work/out'"
}
no_display "no DISPLAY and no WAYLAND_DISPLAY"
no_display "a display with no server" DISPLAY=:7391
no_display "an unknown platform" QT_QPA_PLATFORM=nonsense

source "$(dirname "$(realpath "$0")")/lib/virtual-display.sh"
start_virtual_display "$work" || exit 1
export QT_QPA_PLATFORM=xcb

# Starts the program, waits for its window; sets app and window.
start() {
    "$@" "$program" >"$work/out" 2>&1 &
    app=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1)
}
# Waits up to five seconds for the program to end; sets status to its exit
# status, or to "running".
wait_for_end() {
    status=running
    for _ in $(seq 50); do
        if ! kill -0 "$app" 2>/dev/null; then
            status=0
            wait "$app" || status=$?
            return
        fi
        sleep 0.1
    done
}

for factor in 0 -1 abc; do
    start env QT_SCALE_FACTOR=$factor
    if [ -n "$window" ]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        check "QT_SCALE_FACTOR=$factor is ignored: the window is 1169 x 583" [ "$WIDTH,$HEIGHT" = "1169,583" ]
    else
        check "QT_SCALE_FACTOR=$factor is ignored: the window shows" false
    fi
    check "QT_SCALE_FACTOR=$factor: one line says so" \
        [ "$(grep -c 'ignoring QT_SCALE_FACTOR, not a positive number' "$work/out")" -eq 1 ]
    kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
done

start env
check "the window shows" [ -n "$window" ]
[ -n "$window" ] && xdotool windowclose "$window"
wait_for_end
check "destroyed by another client, the window's end ends the program with status 0 (got $status)" [ "$status" = 0 ]
[ "$status" = running ] && kill "$app"

[ "$failures" -eq 0 ] || { echo "$failures environment checks failed"; exit 1; }
echo "all environment checks passed"
