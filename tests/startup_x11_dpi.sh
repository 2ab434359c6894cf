#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up test on a real X server whose screen says 144 and then 192
# DPI: the device-pixel ratio is known only once the platform has started,
# and still no picture is decoded twice.
#   startup_x11_dpi.sh PATH/TO/startup_test
set -euo pipefail
test_program=$1
for tool in Xvfb xrdb; do
    command -v "$tool" >/dev/null || { echo "startup_x11_dpi: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# The server writes its display number once it is ready; -noreset keeps the
# resources xrdb sets after xrdb itself leaves.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "startup_x11_dpi: the virtual X server did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
unset QT_SCALE_FACTOR

for dpi in 144 192; do
    echo "Xft.dpi: $dpi" | xrdb -merge
    echo "--- at Xft.dpi $dpi"
    EXPECTED_DEVICE_PIXEL_RATIO=$(awk -v d="$dpi" 'BEGIN { print d / 96 }') "$test_program"
done
