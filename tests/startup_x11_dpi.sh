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

source "$(dirname "$(realpath "$0")")/lib/virtual-display.sh"
start_virtual_display "$work" || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
unset QT_SCALE_FACTOR

for dpi in 144 192; do
    echo "Xft.dpi: $dpi" | xrdb -merge
    echo "--- at Xft.dpi $dpi"
    EXPECTED_DEVICE_PIXEL_RATIO=$(awk -v d="$dpi" 'BEGIN { print d / 96 }') "$test_program"
done
