#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end on Windows: gotario.exe under Wine on a virtual X server, driven
# with real pointer and key events. Its frame after a shower is compared with
# the Linux renderer's frame of the same use: the text is drawn by another
# rasteriser, everything else must match.
#   e2e-wine.sh PATH/TO/wine.sh PATH/TO/gotario.exe PATH/TO/keyboard-window.exe PATH/TO/gotario-render
set -euo pipefail

wine_run=$(realpath "$1")
program=$(realpath "$2")
keyboard_program=$(realpath "$3")
renderer=${4:-}
[ -x "$renderer" ] || { echo "e2e-wine: the build machine's gotario-render is not given (GOTARIO_HOST_RENDERER)"; exit 1; }
for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "e2e-wine: '$tool' is not installed (scripts/install-deps.sh windows)"; exit 1; }
done

here=$(dirname "$(realpath "$0")")
source "$here/wine-desktop.sh"
start_wine_desktop || exit 1

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"
is() { [ "$1" = "$2" ]; }
isnt() { [ "$1" != "$2" ]; }
at_most() { [ "$1" -le "$2" ]; }

start_wine_program "$program"
check "the window captioned Gotario opens with a 1169 x 583 client area" is "$win_w,$win_h" "1169,583"

# A shower: hovered, then clicked; the pointer stays on it, as in the renderer's frame.
# The frame is taken once the click's gauge and prompt are drawn.
shower_drawn() {
    window_shot "$work/wine.png" &&
        [ "$(pixel_of "$work/wine.png" 988 143)" = 000000 ] && [ "$(red_pixels "$work/wine.png" 456 432 140 30)" != 0 ]
}
point 494 443
xdotool click 1
wait_until "the shower's gauge and prompt to be drawn" shower_drawn || true
QT_QPA_PLATFORM=offscreen "$renderer" "$work/linux.png" ducha >"$work/render.log" 2>&1 ||
    { echo "e2e-wine: the renderer failed:"; cat "$work/render.log"; exit 1; }
check "one shower draws an 8-pixel gauge" is "$(pixel_of "$work/wine.png" 988 143)" 000000
check "...and no more" isnt "$(pixel_of "$work/wine.png" 988 145)" 000000
check "the prompt of the shower shows" isnt "$(red_pixels "$work/wine.png" 456 432 140 30)" 0

# The frames differ only where text is drawn: FreeType on Linux, Windows'
# own rasteriser here, with the same faces. The text areas (the table, the
# title, the liters left, the buttons' captions and the shower's prompt) are
# blanked in both; the rest, pictures, gauge, lines and buttons, must match.
text_areas="rectangle 70,25 275,248 rectangle 285,28 855,68 rectangle 955,5 1030,35
            rectangle 1085,10 1150,31 rectangle 1093,553 1158,574 rectangle 456,428 600,464"
blank_text() { convert "$1" -fill magenta -draw "$text_areas" "$2"; }
blank_text "$work/wine.png" "$work/wine-blanked.png"
blank_text "$work/linux.png" "$work/linux-blanked.png"
differing() {  # differing A B: how many pixels differ by more than 8 %
    local count
    count=$(compare -metric AE -fuzz 8% "$1" "$2" "$work/diff.png" 2>&1 >/dev/null || true)
    echo "${count%% *}"
}
all=$(differing "$work/wine.png" "$work/linux.png")
outside=$(differing "$work/wine-blanked.png" "$work/linux-blanked.png")
echo "     the frames differ in $all pixels, $outside of them outside the text"
[ -n "${GOTARIO_E2E_FRAMES:-}" ] && cp "$work"/wine.png "$work"/linux.png "$work"/diff.png "$GOTARIO_E2E_FRAMES/"
check "outside the text the Windows frame is the Linux renderer's" at_most "$outside" 50

# A box: the information text opens on I and closes on Return. Each key
# waits until the window it is for has the keyboard.
check "the window has the keyboard" wait_for_keyboard_on Gotario
xdotool key i
check "I brings up the information box" wait_for_box
check "...which takes the keyboard" wait_for_keyboard_on gotario
xdotool key Return
check "Return closes it" wait_box_gone

# Enter after boxes closed with Enter: Wine loses the release of the Enter
# that closes a box and marks the next press of Enter as a repeat, which the
# focused button must still take as a press. Créditos, clicked, has the focus
# and opens its box; each Enter that closes it is followed by one that opens
# it again.
point 1125 563
xdotool click 1
check "a click on Créditos opens its box" wait_for_box
for round in 1 2 3; do
    check "the box has the keyboard (round $round)" wait_for_keyboard_on gotario
    xdotool key Return
    check "Return closes the box (round $round)" wait_box_gone
    check "...and the window has it back" wait_for_keyboard_on Gotario
    xdotool key Return
    check "...and Return on Créditos, after $round boxes closed with Return, opens it again" wait_for_box
done
check "the last box has the keyboard" wait_for_keyboard_on gotario
xdotool key Return
check "Return closes the last box" wait_box_gone

close_wine_program
check "Alt+F4 closes the window and the program ends with status 0" is "$program_status" 0

[ "$failures" -eq 0 ] || { echo "$failures end-to-end checks under Wine failed"; cat "$work/program.log"; exit 1; }
echo "all end-to-end checks under Wine passed"
