#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Wayland, natively (Qt's wayland platform): under Weston,
# headless and drawn by its pixman renderer, whose full-screen shell
# presents the window centred on a 1600 x 1000 output. The frame on the
# output is the one the renderer draws; a press through the accessibility
# bus uses the shower, its total and the tank say so and the gauge is drawn
# on the output; the program ends when it is told to.
#   wayland.sh PATH/TO/gotario PATH/TO/gotario-render
set -euo pipefail
program=$(realpath "$1")
renderer=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
for tool in weston weston-screenshooter dbus-run-session convert compare /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "wayland: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
weston_pid=""
cleanup() { [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

failures=0
source "$here/../lib/checks.sh"
is() { [ "$1" = "$2" ]; }
isnt() { [ "$1" != "$2" ]; }

# Polls CONDITION every tenth of a second until it holds, for up to LIMIT
# seconds; gives up saying what it waited for.
wait_until() {  # wait_until LIMIT WHAT CONDITION...
    local limit=$1 what=$2; shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "       gave up after $limit seconds waiting for $what"
            return 1
        fi
        sleep 0.1
    done
}

export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=gotario-test
# --debug offers the screenshot protocol weston-screenshooter uses.
weston --backend=headless-backend.so --use-pixman --shell=fullscreen-shell.so --width=1600 --height=1000 \
    --socket="$socket" --debug --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_until 30 "Weston's socket $XDG_RUNTIME_DIR/$socket" test -S "$XDG_RUNTIME_DIR/$socket" \
    || { echo "Weston did not start:"; cat "$work/weston.log"; exit 1; }

QT_QPA_PLATFORM=offscreen "$renderer" "$work/designed.png" >"$work/render.log" 2>&1 ||
    { echo "wayland: the renderer failed:"; cat "$work/render.log"; exit 1; }

# The window's place: the shell centres it on the output.
origin_x=$(((1600 - 1169) / 2)) origin_y=$(((1000 - 583) / 2))
output_shot() {  # output_shot FILE: the window's area of the output
    rm -rf "$work/shots" && mkdir "$work/shots"
    (cd "$work/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    convert "$work"/shots/*.png -crop "1169x583+$origin_x+$origin_y" +repage "$1"
}
differing() {  # differing A B: how many pixels differ at all
    local count
    count=$(compare -metric AE "$1" "$2" "$work/diff.png" 2>&1 >/dev/null || true)
    echo "${count%% *}"
}
pixel_of() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_WAYLAND_SHELL_INTEGRATION=fullscreen-shell-v1
# Accessibility on, as a desktop with a screen reader running has it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '"$1" >"$2/program.log" 2>&1 & echo $! >"$2/program.pid"; wait' \
    wayland "$program" "$work" &
session_pid=$!
wait_until 30 "the session bus to start the program" test -s "$work/program.pid" \
    || { echo "FAIL - the program starts in a session bus of its own"; exit 1; }
program_pid=$(cat "$work/program.pid")

# The first frame may take a moment to reach the output.
drawn=""
drawn_as_designed() {
    output_shot "$work/first.png" 2>/dev/null || return 1
    drawn=$(differing "$work/first.png" "$work/designed.png")
    [ "$drawn" = 0 ]
}
wait_until 60 "the output to show the renderer's frame" drawn_as_designed || true
check "on Wayland the window is drawn exactly as the renderer draws it ($drawn pixels differ)" is "$drawn" 0

# The program's own session bus: the press goes through the AT-SPI registry there.
bus=$(tr '\0' '\n' <"/proc/$program_pid/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
DBUS_SESSION_BUS_ADDRESS=$bus timeout 60 /usr/bin/python3 "$here/press_use.py" \
    "Ducha: usar 65 litros, tecla 2" "Ducha: 65 litros" "Tanque: quedan 585 litros" || failures=$((failures + 1))
# The tree tells the press at once; the frame that draws it reaches the output after.
gauge_drawn() { output_shot "$work/after.png" 2>/dev/null && is "$(pixel_of "$work/after.png" 988 143)" 000000; }
check "one shower draws an 8-pixel gauge on the output" \
    wait_until 30 "the gauge's 8th row, (988, 143), black on the output" gauge_drawn
check "...and no more" isnt "$(pixel_of "$work/after.png" 988 145)" 000000

kill -TERM "$program_pid"
gone() { ! kill -0 "$program_pid" 2>/dev/null; }
check "told to end, the program ends" wait_until 30 "the program to end" gone
wait "$session_pid" 2>/dev/null || true

[ "$failures" -eq 0 ] || { echo "$failures checks on Wayland failed"; cat "$work/program.log"; exit 1; }
echo "all checks on Wayland passed"
