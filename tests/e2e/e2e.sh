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

# Each wait polls for the event the next step needs and gives up after
# wait_seconds, saying what it waited for.
wait_seconds=30
wait_until() {  # wait_until WHAT CONDITION...
    local what=$1; shift
    local end=$((SECONDS + wait_seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "       gave up after $wait_seconds seconds waiting for $what"
            return 1
        fi
        sleep 0.1
    done
}

win_x=0 win_y=0
start_program() {
    "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    local id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1 || true)
    if [ -z "$id" ]; then
        echo "FAIL - gave up after 60 seconds waiting for the window Gotario to show; the program said:"
        cat "$work/program.log"
        exit 1
    fi
    main_window=$id
    eval "$(xdotool getwindowgeometry --shell "$id")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

no_window_left() { [ -z "$(xdotool search --onlyvisible --name '^Gotario$' 2>/dev/null || true)" ]; }

# The program ended, and its window gone from the server, so that the next
# start finds its own window and not the last one.
stop_program() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    wait_until "the ended program's window to leave the X server" no_window_left \
        || { echo "FAIL - the ended program's window leaves the X server"; exit 1; }
}

shot() { import -window root -depth 8 "$work/shot.ppm"; }

# The colour of a window pixel, as #RRGGBB.
pixel() {
    convert "$work/shot.ppm" -format "%[hex:p{$((win_x + $1)),$((win_y + $2))}]" info: | cut -c1-6
}

# How many strongly red pixels lie in a window rectangle X Y W H.
red_pixels() {
    convert "$work/shot.ppm" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 txt:- \
        | grep -cE '#(F|E|D)[0-9A-F][0-4][0-9A-F][0-4][0-9A-F]' || true
}

# Conditions on a new screenshot, for wait_until.
shows_pixel() { shot && [ "$(pixel "$1" "$2")" = "$3" ]; }       # X Y COLOUR
shows_no_pixel() { shot && [ "$(pixel "$1" "$2")" != "$3" ]; }   # X Y COLOUR
shows_red() { shot && [ "$(red_pixels "$1" "$2" "$3" "$4")" -ge "$5" ]; }  # X Y W H LEAST
shows_no_red() { shot && [ "$(red_pixels "$1" "$2" "$3" "$4")" -eq 0 ]; }  # X Y W H

point() { xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)); }

# Milliseconds on this machine's clock.
now_ms() { local t=${EPOCHREALTIME//[.,]/}; echo $((t / 1000)); }
last_press_ms=0
# Presses on one place within the double-click time (400 ms) pair as a
# double click, whose second press uses nothing: each single press comes
# more than 600 ms after the last, whatever was waited for in between.
apart() {
    local left=$((last_press_ms + 600 - $(now_ms)))
    [ "$left" -le 0 ] || sleep "$(printf '0.%03d' "$left")"
}
press() { apart; xdotool click "$@" 1; last_press_ms=$(now_ms); }  # press [CLICK OPTIONS]
click_at() { point "$1" "$2"; press; }

# xdotool matches names without regard to case, so the box is any other window of that name.
message_box() { xdotool search --onlyvisible --name '^gotario$' 2>/dev/null | grep -vx "$main_window" | head -1 || true; }

box_open() { [ -n "$(message_box)" ]; }
box_gone() { [ -z "$(message_box)" ]; }
wait_for_box() { wait_until "a message box to show" box_open; }
wait_box_gone() { wait_until "the message box to go" box_gone; }

# The box drawn, not just mapped: its four inside corners show its one background.
box_drawn() {
    # shellcheck disable=SC2034  # all set by the eval, kept from the window's own
    local box=$1 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$box" 2>/dev/null)" || return 1
    shot
    local left=$((X + 4)) right=$((X + WIDTH - 5)) top=$((Y + 4)) bottom=$((Y + HEIGHT - 5))
    local corners
    corners=$(convert "$work/shot.ppm" -format \
        "%[hex:p{$left,$top}] %[hex:p{$right,$top}] %[hex:p{$left,$bottom}] %[hex:p{$right,$bottom}]" info:)
    [ "$(tr ' ' '\n' <<<"$corners" | sort -u | wc -l)" -eq 1 ]
}

# Gives WINDOW the keyboard, as a click on it would, and waits until it has it.
has_focus() {
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
focus() { wait_until "window $1 to have the keyboard" has_focus "$1"; }

is() { [ "$1" = "$2" ]; }
isnt() { [ "$1" != "$2" ]; }
at_least() { [ "$1" -ge "$2" ]; }

# --- at 96 DPI -------------------------------------------------------------
start_program
check "the window opens at 107, 81 with a 1169 x 583 client area" \
    is "$win_x,$win_y,$win_w,$win_h" "107,81,1169,583"
# Its pictures are decoded before it shows: the first frame is the whole window.
check "the window is drawn: the tank's blue body at (988, 180)" \
    wait_until "the tank's blue body at (988, 180)" shows_pixel 988 180 0057FF

has_icon() { xprop -id "$main_window" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = '; }
check "the window carries the water-drop icon" wait_until "the window's _NET_WM_ICON" has_icon

# The pointer has not come to the shower yet, whether or not its move here is handled.
point 700 560
shot
check "no prompt shows before the pointer comes" is "$(red_pixels 456 432 140 30)" 0
point 494 443
check "hovering the shower shows its red prompt" \
    wait_until "the shower's red prompt" shows_red 456 432 140 30 40
point 700 560
check "leaving the shower hides it again" wait_until "the shower's prompt to go" shows_no_red 456 432 140 30

# One press draws one use: once the gauge shows it, the frame is the whole of it.
click_at 494 443
check "one shower draws an 8-pixel gauge" \
    wait_until "the gauge's 8th row, (988, 143), black" shows_pixel 988 143 000000
check "...and no more" isnt "$(pixel 988 145)" 000000

for _ in $(seq 9); do press; done
check "ten showers fill the gauge to its 84th row" \
    wait_until "the gauge's 84th row, (988, 219), black" shows_pixel 988 219 000000
# A box would have been asked for before the frame that draws the tenth.
check "no box came up before the tank was empty" is "$(message_box)" ""

press
check "the eleventh shower brings up the refusal box" wait_for_box
box=$(message_box)
if [ -n "$box" ]; then
    focus "$box"
    xdotool key Return
    check "Return dismisses it" wait_box_gone
fi

focus "$main_window"
xdotool key Return
check "Return restarts, since Reiniciar has the focus" \
    wait_until "the gauge to empty: (988, 140) not black" shows_no_pixel 988 140 000000

# Four quick presses on the toilet, well within the double-click time: the
# X server's presses, paired by Qt itself, use it on the first and the third
# only, a total of 12 liters, which the gauge shows as its 1-pixel line (6
# liters show nothing, 18 two rows, 24 three). The toilet's prompt shows
# before them and goes as the pointer leaves after them: the frame without
# it is drawn after the program has taken all four.
point 590 491
check "the toilet's prompt shows before the presses" \
    wait_until "the toilet's red prompt" shows_red 566 480 100 26 40
press --repeat 4 --delay 80
point 700 560
check "...and goes as the pointer leaves after them" \
    wait_until "the toilet's prompt to go" shows_no_red 566 480 100 26
check "four quick presses on the toilet draw 12 liters: a 1-pixel gauge" is "$(pixel 988 136)" 000000
check "...and no more" isnt "$(pixel 988 137)" 000000
xdotool key Return
check "Return restarts again" wait_until "the gauge to empty: (988, 136) not black" shows_no_pixel 988 136 000000

# The right parts of the tree and the car lie beyond their prompts: they
# still answer, and a click there draws their liters.
click_at 250 427
check "a click on the tree's right part draws 100 liters: a 12-pixel gauge" \
    wait_until "the gauge's 12th row, (988, 147), black" shows_pixel 988 147 000000
check "...and no more" isnt "$(pixel 988 149)" 000000
click_at 1090 475
check "a click on the car's rear light draws 200 more: a 38-pixel gauge" \
    wait_until "the gauge's 38th row, (988, 173), black" shows_pixel 988 173 000000
check "...and no more" isnt "$(pixel 988 175)" 000000

# A refused use keeps its prompt while the box is open and after it.
click_at 1000 475
press
check "the car is refused when the tank is short" wait_for_box
box=$(message_box)
[ -z "$box" ] || check "the refusal box is drawn" wait_until "the refusal box to be drawn" box_drawn "$box"
# What is shown is that the prompt is not taken away: a moment for the
# program to do so, were it to.
sleep 0.3
shot
check "the car's prompt shows while the refusal is open" at_least "$(red_pixels 872 464 140 24)" 40
[ -z "$box" ] || focus "$box"
xdotool key Return
check "Return dismisses the refusal" wait_box_gone
# Again a moment in which the prompt is not to go.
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
check "...and drawn to its right edge: the tank's blue body at (988, 180)" \
    wait_until "the tank's blue body at (988, 180)" shows_pixel 988 180 0057FF
stop_program

[ "$failures" -eq 0 ] || { echo "$failures end-to-end checks failed"; cat "$work/program.log"; exit 1; }
echo "all end-to-end checks passed"
