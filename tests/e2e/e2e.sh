#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the real program on a virtual X server, driven with real pointer
# and key events, its window read back from screenshots.
#   e2e.sh PATH/TO/gotario
set -euo pipefail

program=$(realpath "$1")
for tool in Xvfb xdotool import convert xrdb xprop; do
    command -v "$tool" >/dev/null || { echo "e2e: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$(realpath "$0")")/../lib/virtual-display.sh"
start_virtual_display "$work" || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"

win_x=0 win_y=0
start_program() {
    "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1)
    main_window=$id
    eval "$(xdotool getwindowgeometry --shell "$id")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
    sleep 0.5
}

stop_program() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

shot() { import -window root "$work/shot.png"; }

# The colour of a window pixel, as #RRGGBB.
pixel() {
    convert "$work/shot.png" -format "%[hex:p{$((win_x + $1)),$((win_y + $2))}]" info: | cut -c1-6
}

# How many strongly red pixels lie in a window rectangle X Y W H.
red_pixels() {
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 txt:- \
        | grep -cE '#(F|E|D)[0-9A-F][0-4][0-9A-F][0-4][0-9A-F]' || true
}

point() { xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)); sleep 0.15; }
click_at() { point "$1" "$2"; xdotool click 1; sleep 0.6; }  # apart by more than the double-click time

# xdotool matches names without regard to case, so the box is any other window of that name.
message_box() { xdotool search --onlyvisible --name '^gotario$' 2>/dev/null | grep -vx "$main_window" | head -1 || true; }

wait_for_box() {
    for _ in $(seq 50); do [ -n "$(message_box)" ] && return 0; sleep 0.1; done
    return 1
}

wait_box_gone() {
    for _ in $(seq 50); do [ -z "$(message_box)" ] && return 0; sleep 0.1; done
    return 1
}

is() { [ "$1" = "$2" ]; }
isnt() { [ "$1" != "$2" ]; }
at_least() { [ "$1" -ge "$2" ]; }

# --- at 96 DPI -------------------------------------------------------------
start_program
check "the window opens at 107, 81 with a 1169 x 583 client area" \
    is "$win_x,$win_y,$win_w,$win_h" "107,81,1169,583"

has_icon() {
    for _ in $(seq 30); do
        xprop -id "$main_window" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = ' && return 0
        sleep 0.1
    done
    return 1
}
check "the window carries the water-drop icon" has_icon

point 700 560
shot
check "no prompt shows before the pointer comes" is "$(red_pixels 456 432 140 30)" 0
point 494 443
shot
check "hovering the shower shows its red prompt" at_least "$(red_pixels 456 432 140 30)" 40
point 700 560
shot
check "leaving the shower hides it again" is "$(red_pixels 456 432 140 30)" 0

click_at 494 443
shot
check "one shower draws an 8-pixel gauge" is "$(pixel 988 143)" 000000
check "...and no more" isnt "$(pixel 988 145)" 000000

for _ in $(seq 9); do xdotool click 1; sleep 0.6; done
shot
check "ten showers fill the gauge to its 84th row" is "$(pixel 988 219)" 000000
check "no box came up before the tank was empty" is "$(message_box)" ""

xdotool click 1
check "the eleventh shower brings up the refusal box" wait_for_box
box=$(message_box)
if [ -n "$box" ]; then
    sleep 0.3
    xdotool windowfocus --sync "$(message_box)" 2>/dev/null || true
    xdotool key Return
    check "Return dismisses it" wait_box_gone
fi

xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key Return
sleep 0.5
shot
check "Return restarts, since Reiniciar has the focus" isnt "$(pixel 988 140)" 000000

# Four quick presses on the toilet, well within the double-click time: the
# X server's presses, paired by Qt itself, use it on the first and the third
# only, a total of 12 liters, which the gauge shows as its 1-pixel line (6
# liters show nothing, 18 two rows, 24 three).
point 590 491
xdotool click --repeat 4 --delay 80 1
sleep 0.6
shot
check "four quick presses on the toilet draw 12 liters: a 1-pixel gauge" is "$(pixel 988 136)" 000000
check "...and no more" isnt "$(pixel 988 137)" 000000
xdotool key Return
sleep 0.5
shot
check "Return restarts again" isnt "$(pixel 988 136)" 000000

# The right parts of the tree and the car lie beyond their prompts: they
# still answer, and a click there draws their liters.
click_at 250 427
shot
check "a click on the tree's right part draws 100 liters: a 12-pixel gauge" is "$(pixel 988 147)" 000000
check "...and no more" isnt "$(pixel 988 149)" 000000
click_at 1090 475
shot
check "a click on the car's rear light draws 200 more: a 38-pixel gauge" is "$(pixel 988 173)" 000000
check "...and no more" isnt "$(pixel 988 175)" 000000

# A refused use keeps its prompt while the box is open and after it.
click_at 1000 475
xdotool click 1
check "the car is refused when the tank is short" wait_for_box
sleep 0.3
shot
check "the car's prompt shows while the refusal is open" at_least "$(red_pixels 872 464 140 24)" 40
xdotool windowfocus --sync "$(message_box)" 2>/dev/null || true
xdotool key Return
check "Return dismisses the refusal" wait_box_gone
sleep 0.3
shot
check "the car's prompt still shows after it, the pointer never having left" at_least "$(red_pixels 872 464 140 24)" 40
stop_program

# --- at 144 DPI -----------------------------------------------------------
echo "Xft.dpi: 144" | xrdb -merge
start_program
# 1754 x 875 at 144 DPI is wider than the 1600-pixel screen: the whole
# window is drawn smaller, as wide as the screen.
check "at 144 DPI the window, 1754 pixels wide as designed, is fitted to the 1600-pixel screen ($win_w x $win_h)" \
    bash -c "[ $win_w -le 1600 ] && [ $win_w -ge 1590 ] && [ $((win_w * 583 / 1169 - win_h)) -ge -1 ] && [ $((win_w * 583 / 1169 - win_h)) -le 1 ]"
stop_program

# --- at 72 DPI ------------------------------------------------------------
# Below 96 DPI Qt keeps a ratio of 1: the window is drawn as designed, not
# shrunk (a ratio below 1 would paint it into too small a backing store).
echo "Xft.dpi: 72" | xrdb -merge
start_program
check "at 72 DPI the window is 1169 x 583 as designed" is "$win_w,$win_h" "1169,583"
shot
check "...and drawn to its right edge: the tank's blue body at (988, 180)" is "$(pixel 988 180)" 0057FF
stop_program

[ "$failures" -eq 0 ] || { echo "$failures end-to-end checks failed"; cat "$work/program.log"; exit 1; }
echo "all end-to-end checks passed"
