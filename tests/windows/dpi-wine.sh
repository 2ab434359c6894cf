#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# gotario.exe under Wine with Windows' display set to 150 % (144 DPI): being
# aware of each monitor's DPI, it draws itself one and a half times as large,
# through the same high-DPI path as a scale factor on Linux, and its uses
# answer at their scaled places.
#   dpi-wine.sh PATH/TO/wine.sh PATH/TO/gotario.exe
set -euo pipefail

wine_run=$(realpath "$1")
program=$(realpath "$2")
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "dpi-wine: '$tool' is not installed (scripts/install-deps.sh windows)"; exit 1; }
done

here=$(dirname "$(realpath "$0")")
source "$here/wine-desktop.sh"
start_wine_desktop 1920x1080x24 || exit 1
set_wine_dpi 144 || exit 1

failures=0
source "$here/../lib/checks.sh"
is() { [ "$1" = "$2" ]; }
isnt() { [ "$1" != "$2" ]; }

start_wine_program "$program"
check "at 144 DPI the client area is 1754 x 875, one and a half times 1169 x 583" is "$win_w,$win_h" "1754,875"

# The shower at (494, 443) of the layout; its 8-pixel gauge step is 12 pixels here.
# The shot is taken once the click's gauge and prompt are drawn.
shower_drawn() {
    window_shot "$work/shot.png" &&
        [ "$(pixel_of "$work/shot.png" 1482 214)" = 000000 ] && [ "$(red_pixels "$work/shot.png" 684 648 210 45)" != 0 ]
}
point 741 665
xdotool click 1
wait_until "the shower's gauge and prompt to be drawn" shower_drawn || true
check "one shower draws a 12-pixel gauge" is "$(pixel_of "$work/shot.png" 1482 214)" 000000
check "...and no more" isnt "$(pixel_of "$work/shot.png" 1482 218)" 000000
check "the prompt of the shower shows at its scaled place" isnt "$(red_pixels "$work/shot.png" 684 648 210 45)" 0

close_wine_program
check "Alt+F4 closes the window and the program ends with status 0" is "$program_status" 0

[ "$failures" -eq 0 ] || { echo "$failures checks at 144 DPI under Wine failed"; cat "$work/program.log"; exit 1; }
echo "all checks at 144 DPI under Wine passed"
