#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# gotario.exe on Wine's desktop with its taskbar, on a laptop's screen at its
# display setting: the framed window lies inside the work area (the taskbar
# left out), shrunk where it must be, and every use, the information icon
# and both buttons answer where they are drawn.
#   screens-wine.sh PATH/TO/wine.sh PATH/TO/gotario.exe PATH/TO/window-metrics.exe PATH/TO/keyboard-window.exe WIDTHxHEIGHT DPI
set -euo pipefail

wine_run=$(realpath "$1")
program=$(realpath "$2")
metrics_program=$(realpath "$3")
keyboard_program=$(realpath "$4")
size=$5
dpi=$6
for tool in Xvfb xdotool xwininfo import convert compare; do
    command -v "$tool" >/dev/null || { echo "screens-wine: '$tool' is not installed (scripts/install-deps.sh windows)"; exit 1; }
done

here=$(dirname "$(realpath "$0")")
source "$here/wine-desktop.sh"
start_wine_desktop "${size}x24" || exit 1
set_wine_dpi "$dpi" || exit 1

failures=0
source "$here/../lib/checks.sh"
is() { [ "$1" = "$2" ]; }
isnt() { [ "$1" != "$2" ]; }
at_most() { [ "$1" -le "$2" ]; }
at_least() { [ "$1" -ge "$2" ]; }
screen_w=${size%x*} screen_h=${size#*x}

# Wine's desktop named "shell" has a taskbar; the program opens inside it.
wine_desktop=shell
"$wine_run" --prefix "$WINEPREFIX" explorer "/desktop=$wine_desktop,$size" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
# The program's start starts the prefix's Wine server and its services; were
# the first reading to start them instead, they would keep its pipe open,
# and its reader waiting, for as long as the server runs. The desktop's
# window shows once they run.
desktop_shown() { x_search --name 'Wine desktop' && [ -n "$x_found" ]; }
wait_until "Wine's desktop to open" desktop_shown || { echo "The program's log:"; cat "$work/program.log"; exit 1; }

# What Windows says of the window and the work area, once the window is
# shown and has stayed where it is for two readings in a row.
# It runs in the same desktop, or it would see none of the program's windows.
metrics() { "$wine_run" --prefix "$WINEPREFIX" explorer "/desktop=$wine_desktop" "$metrics_program" Gotario 2>/dev/null | tr -d '\r'; }
last_metrics=""
metrics_settled() {
    local now
    now=$(metrics || true)
    [ -n "$now" ] && [ "$now" = "$last_metrics" ] && return 0
    last_metrics=$now
    return 1
}
wait_until "the window captioned Gotario to be shown and stay where it is for two readings" metrics_settled ||
    { echo "No window captioned Gotario settled on the desktop (last read: '$last_metrics'):"; cat "$work/program.log"; exit 1; }
eval "$last_metrics"
echo "     on $size at $dpi DPI: frame ${frame_w}x${frame_h}+${frame_x}+${frame_y}," \
     "client ${client_w}x${client_h}+${client_x}+${client_y}, work area ${work_w}x${work_h}+${work_x}+${work_y}"

# The taskbar, as the X server shows it: the desktop's child as wide as the
# screen that ends at its bottom.
taskbar_top=$(xwininfo -root -tree | grep -oE ' [0-9]+x[0-9]+\+[0-9]+\+[0-9]+ ' | tr 'x+' '  ' |
    awk -v w="$screen_w" -v h="$screen_h" '$1 == w && $2 < h / 4 && $2 + $4 == h { print $4 }' | head -1)
check "the desktop has a taskbar" isnt "${taskbar_top:-}" ""
check "the work area leaves the taskbar out" at_most $((work_y + work_h)) "${taskbar_top:-0}"
check "the frame's left edge lies inside the work area" at_least "$frame_x" "$work_x"
check "...its top edge" at_least "$frame_y" "$work_y"
check "...its right edge" at_most $((frame_x + frame_w)) $((work_x + work_w))
check "...its bottom edge, above the taskbar" at_most $((frame_y + frame_h)) $((work_y + work_h))
# The window is drawn at one zoom: the client area is the designed 1169 x 583, scaled.
check "the client area keeps the designed shape" at_most \
    $(( (client_w * 583 - client_h * 1169) ** 2 )) $(( (1169 + 583) ** 2 ))

# A place of the design (in its 1169 x 583 pixels) on the screen.
scale_x() { echo $(( client_x + ($1 * 2 + 1) * client_w / (2 * 1169) )); }
scale_y() { echo $(( client_y + ($1 * 2 + 1) * client_h / (2 * 583) )); }
click_at() {
    xdotool mousemove --sync "$(scale_x "$1")" "$(scale_y "$2")"
    xdotool click 1
}
# The table of totals, as it is drawn now.
table_shot() {
    import -window root -crop "$(( client_w * 205 / 1169 ))x$(( client_h * 223 / 583 ))+$(scale_x 70)+$(scale_y 25)" +repage "$1"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
# Waits until the table is drawn otherwise than in the shot given, or as in it.
table_differs() { table_shot "$work/now.png" && ! same_picture "$1" "$work/now.png"; }
table_same() { table_shot "$work/now.png" && same_picture "$1" "$work/now.png"; }
table_changes_from() { wait_until "the table to change" table_differs "$1"; }
table_is() { wait_until "the table to be drawn as in $(basename "$1")" table_same "$1"; }

main_window=""
wait_until "the X server to show the window captioned Gotario" main_window_shown || exit 1
table_shot "$work/table-0.png"
# The seven uses, each where its label is drawn: each changes the table.
previous=$work/table-0.png
step=0
while read -r use x y; do
    step=$((step + 1))
    click_at "$x" "$y"
    check "$use answers where it is drawn" table_changes_from "$previous"
    cp "$work/now.png" "$work/table-$step.png"
    previous=$work/table-$step.png
done <<'USES'
Ducha 494 444
Inodoro 590 492
Patio 163 428
Auto 987 476
Lavarropas 416 292
Lavamanos 420 436
Cocina 524 252
USES
window_shot_all() { import -window root "$1"; }
window_shot_all "$work/after-uses.png"
[ -n "${GOTARIO_SCREEN_SHOTS:-}" ] && cp "$work/after-uses.png" "$GOTARIO_SCREEN_SHOTS/screen-$size-$dpi.png"

# The information icon and Créditos open their boxes; Return closes them.
for place in "the information icon:904 50" "Créditos:1125 563"; do
    click_at ${place#*:}
    check "${place%%:*} answers where it is drawn" wait_for_box
    check "...its box takes the keyboard" wait_for_keyboard_on gotario
    xdotool key Return
    check "...and its box closes" wait_box_gone
done
# Reiniciar empties the table again.
click_at 1117 20
check "Reiniciar answers where it is drawn" table_is "$work/table-0.png"

[ "$failures" -eq 0 ] || { echo "$failures checks on $size at $dpi DPI failed"; cat "$work/program.log"; exit 1; }
echo "all checks on $size at $dpi DPI passed"
