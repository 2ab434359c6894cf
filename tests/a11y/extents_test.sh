#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The extents a screen reader or a magnifier is told, over a real AT-SPI bus,
# of the push buttons and the uses, against where they are drawn, on a real
# X server under a window manager: at 96 and 144 DPI, on a screen that holds
# the window and on a 1024 x 600 one where it is zoomed down (extents.py).
#   extents_test.sh PATH/TO/gotario PATH/TO/gotario-render DESCRIPTION
set -euo pipefail
program=$(realpath "$1")
render=$(realpath "$2")
description=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb dbus-run-session xdotool xwininfo xrdb openbox /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "extents_test: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" wm_pid=""
stop_desktop() {
    [ -n "$wm_pid" ] && { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; }
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
    wm_pid="" xvfb_pid=""
}
trap 'stop_desktop; rm -rf "$work"' EXIT
source "$here/../lib/virtual-display.sh"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The parts and their designed rectangles: the uses as the program lists
# them, by the names their buttons are told by, and the two push buttons.
QT_QPA_PLATFORM=offscreen "$render" --list-uses | awk -F'\t' '{ print $2 "\t" $4 "\t" $5 "\t" $6 "\t" $7 }' >"$work/uses"
/usr/bin/python3 - "$description" >"$work/parts" <<'PY'
import json, sys
components = {c["name"]: c for c in json.load(open(sys.argv[1], encoding="utf-8"))["components"]}
for name in ("btnReiniciar", "btnCreditos"):
    c = components[name]
    print(f'{c["caption"]}\t{c["left"]}\t{c["top"]}\t{c["width"]}\t{c["height"]}')
PY
cat "$work/uses" >>"$work/parts"
status=0
for case in 1920x1200@96 1920x1200@144 1024x600@96 1024x600@144; do
    screen=${case%@*} dpi=${case#*@}
    start_virtual_display "$work" "${screen}x24" || exit 1
    echo "Xft.dpi: $dpi" | xrdb -merge
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
    wm_ready || { echo "FAIL - gave up after 10 seconds waiting for openbox to take the screen"; exit 1; }
    dbus-run-session -- bash -c '
        "$1" >"$2/program.log" 2>&1 &
        app=$!
        id=$(timeout 20 xdotool search --sync --onlyvisible --name "^Gotario$" | head -1)
        [ -n "$id" ] || { echo "FAIL - gave up after 20 seconds waiting for the window to show"; cat "$2/program.log"; exit 1; }
        # The window placed and drawn: its client area stands still.
        last="" geometry=""
        for _ in $(seq 50); do
            geometry=$(xwininfo -id "$id" | awk "/Absolute upper-left X/ {x=\$4} /Absolute upper-left Y/ {y=\$4} /Width:/ {w=\$2} END {print x, y, w}")
            [ "$geometry" = "$last" ] && break
            last=$geometry
            sleep 0.2
        done
        read -r x y w <<<"$geometry"
        status=0
        /usr/bin/python3 "$3/extents.py" "$app" "$x" "$y" "$w" "$2/parts" "$4" || status=$?
        kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
        exit "$status"
    ' extents "$program" "$work" "$here" "$screen at $dpi DPI" || status=1
    stop_desktop
done
[ "$status" -eq 0 ] && echo "all extents checks passed"
exit "$status"
