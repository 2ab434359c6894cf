#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on classroom screens: a virtual X server of each size,
# with a window manager that decorates (openbox) and a 30-pixel panel's room
# kept free at the bottom. The framed window must lie wholly on the screen,
# keep the designed aspect, and answer a click at the scaled centre of each
# use, of the information icon and of both buttons as it does at full size;
# F11 fills the screen, Escape returns to the window as it was, maximised or
# fitted; and on a desktop of two screens it refits to the one it is moved to.
#   screens.sh PATH/TO/gotario PATH/TO/gotario-render
set -uo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
for tool in Xvfb xdotool openbox import convert xprop xwininfo xrandr; do
    command -v "$tool" >/dev/null || { echo "screens: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
app_pid="" wm_pid="" xvfb_pid=""
stop_all() {
    [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; }
    [ -n "$wm_pid" ] && { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; }
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
    app_pid="" wm_pid="" xvfb_pid=""
}
trap 'stop_all; rm -rf "$work"' EXIT
source "$(dirname "$(realpath "$0")")/../lib/virtual-display.sh"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"

# Openbox as installed, with the bottom 30 pixels kept for a panel.
sed 's|<bottom>0</bottom>|<bottom>30</bottom>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
panel=30

start_desktop() {  # start_desktop SCREEN
    start_virtual_display "$work" "$1" || exit 1
    openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start:"; cat "$work/openbox.log"; exit 1
}

# The client area's place and size, and the frame's extents, of the window.
read_geometry() {
    local info
    info=$(xwininfo -id "$window")
    client_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    client_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    client_w=$(awk '/Width:/ {print $2}' <<<"$info")
    client_h=$(awk '/Height:/ {print $2}' <<<"$info")
    local extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r frame_l frame_r frame_t frame_b <<<"${extents:-0,0,0,0}"
}

# The frame from the client area and the extents, and whether it lies
# within the rectangle LEFT TOP RIGHT BOTTOM (a condition for check: a
# condition of several tests must be one command).
frame_within() {  # frame_within LEFT TOP RIGHT BOTTOM
    frame_x=$((client_x - frame_l)) frame_y=$((client_y - frame_t))
    frame_w=$((client_w + frame_l + frame_r)) frame_h=$((client_h + frame_t + frame_b))
    [ "$frame_x" -ge "$1" ] && [ "$frame_y" -ge "$2" ] && [ $((frame_x + frame_w)) -le "$3" ] \
        && [ $((frame_y + frame_h)) -le "$4" ]
}

# Waits until the window has stood still, framed, for half a second.
settle() {
    local last="" now
    for _ in $(seq 40); do
        read_geometry
        now="$client_x,$client_y,$client_w,$client_h,$frame_t"
        [ "$now" = "$last" ] && [ "$frame_t" -gt 0 ] && return 0
        last=$now
        sleep 0.25
    done
}

# Waits until the window fills the screen of WIDTH x HEIGHT: a slow build
# (the sanitizers') may take longer than a second to get there, and a key
# pressed before then is a key pressed on the way, not in full screen.
wait_full_screen() {  # wait_full_screen WIDTH HEIGHT
    for _ in $(seq 40); do
        read_geometry
        [ "$client_w,$client_h,$client_x,$client_y" = "$1,$2,0,0" ] && return 0
        sleep 0.25
    done
}

# Waits until the client area is at X,Y,W,H: out of full screen to a
# maximised window X11 passes through normal, which a loaded window manager
# may hold longer than settle waits.
wait_geometry() {  # wait_geometry X,Y,W,H
    for _ in $(seq 40); do
        read_geometry
        [ "$client_x,$client_y,$client_w,$client_h" = "$1" ] && return 0
        sleep 0.25
    done
}

# The same, framed or not (full screen has no frame).
settle_any() {
    local last="" now
    for _ in $(seq 40); do
        read_geometry
        now="$client_x,$client_y,$client_w,$client_h,$frame_t"
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.25
    done
}

start_program() {  # start_program [ENV...]
    env "$@" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1)
    [ -n "$window" ] || { echo "FAIL - the window did not show"; cat "$work/program.log"; failures=$((failures + 1)); return 1; }
    settle
}

stop_program() {
    kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""
}

# The screen position of a logical (designed) pixel's centre, at the zoom
# the client area shows: zoom and origin set by the caller.
at() { awk -v v="$1" -v c="$2" -v z="$zoom" -v o="$3" 'BEGIN { printf "%d", c + o + (v + 0.5) * z }'; }
point() { xdotool mousemove "$(at "$1" "$client_x" "$origin_x")" "$(at "$2" "$client_y" "$origin_y")"; sleep 0.25; }
click_at() { point "$1" "$2"; xdotool click 1; sleep 0.6; }

# How many rows of the tank's body, in the column at x 988, the gauge covers:
# those that are not the body's blue.
gauge_rows() {
    local x top bottom
    x=$(at 988 "$client_x" "$origin_x"); top=$(at 137 "$client_y" "$origin_y"); bottom=$(at 218 "$client_y" "$origin_y")
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "1x$((bottom - top + 1))+$x+$top" +repage -depth 8 txt:- \
        | awk -F'[(),]' 'NR > 1 && !($3 < 60 && $5 > 200) { n++ } END { print n + 0 }'
}

near() {  # near VALUE EXPECTED TOLERANCE
    local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]
}

message_box() { xdotool search --onlyvisible --name '^gotario$' 2>/dev/null | grep -vx "$window" | head -1 || true; }
box_comes_and_goes() {
    local box=""
    for _ in $(seq 50); do box=$(message_box); [ -n "$box" ] && break; sleep 0.1; done
    [ -n "$box" ] || return 1
    sleep 0.3
    xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Return
    for _ in $(seq 50); do [ -z "$(message_box)" ] && return 0; sleep 0.1; done
    return 1
}

# The uses in the table's order, as the program lists them, each at the
# centre of its box as designed, and the gauge's height after each in turn:
# 84 rows for the tank's 650 liters.
uses=() heights=()
while IFS=$'\t' read -r name _ liters x y w h; do
    drawn=$(( ${drawn:-0} + liters ))
    uses+=("$name $((x + (w - 1) / 2)) $((y + (h - 1) / 2))")
    heights+=($((drawn * 84 / 650)))
done < <(QT_QPA_PLATFORM=offscreen "$render" --list-uses)
check "the program lists its uses" [ "${#uses[@]}" -gt 0 ]

check_uses() {  # check_uses WHERE
    local where=$1 i=0 name x y rows
    for use in "${uses[@]}"; do
        read -r name x y <<<"$use"
        click_at "$x" "$y"
        rows=$(gauge_rows)
        check "$where: a click at the scaled centre of $name draws its liters (gauge $rows rows, ${heights[$i]} at full size)" \
            near "$rows" "$(awk -v h="${heights[$i]}" -v z="$zoom" 'BEGIN { printf "%d", h * z }')" 2
        i=$((i + 1))
    done
    click_at 904 50
    check "$where: the information icon brings up its box" box_comes_and_goes
    click_at 1125 563
    check "$where: Créditos brings up its box" box_comes_and_goes
    click_at 1117 20
    check "$where: Reiniciar empties the gauge" [ "$(gauge_rows)" -eq 0 ]
}

for screen in 1400x1000 1024x768 1024x600 800x600; do
    width=${screen%x*} height=${screen#*x}
    start_desktop "${screen}x24"
    start_program || { stop_all; continue; }
    frame_x=$((client_x - frame_l)) frame_y=$((client_y - frame_t))
    frame_w=$((client_w + frame_l + frame_r)) frame_h=$((client_h + frame_t + frame_b))
    check "$screen: the frame ($frame_w x $frame_h at $frame_x, $frame_y) lies on the screen, above the panel" \
        frame_within 0 0 "$width" $((height - panel))
    check "$screen: the client area ($client_w x $client_h) has the designed aspect" \
        near $((client_w * 583)) $((client_h * 1169)) 1169
    if [ "$screen" = 1400x1000 ]; then
        check "$screen: exactly 1169 x 583, the frame at 107, 81" \
            [ "$client_w,$client_h,$frame_x,$frame_y" = "1169,583,107,81" ]
    else
        check "$screen: scaled down, as wide or as high as the screen allows" \
            bash -c "[ $((frame_x + frame_w)) -ge $((width - 2)) ] || [ $((frame_y + frame_h)) -ge $((height - panel - 2)) ]"
    fi
    zoom=$(awk -v w="$client_w" 'BEGIN { print w / 1169 }') origin_x=0 origin_y=0
    check_uses "$screen"

    if [ "$screen" = 1400x1000 ]; then
        xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key F11; sleep 1; wait_full_screen "$width" "$height"
        read_geometry
        check "F11 fills the screen ($client_w x $client_h at $client_x, $client_y)" \
            [ "$client_w,$client_h,$client_x,$client_y" = "$width,$height,0,0" ]
        zoom=$(awk -v w="$width" -v h="$height" 'BEGIN { z = w / 1169; if (h / 583 < z) z = h / 583; print z }')
        origin_x=$(awk -v w="$width" -v z="$zoom" 'BEGIN { printf "%d", (w - int(1169 * z + 0.5)) / 2 }')
        origin_y=$(awk -v h="$height" -v z="$zoom" 'BEGIN { printf "%d", (h - int(583 * z + 0.5)) / 2 }')
        check_uses "full screen"
        xdotool key Escape; sleep 1
        read_geometry
        check "Escape returns to the window as it was" [ "$client_w,$client_h" = "1169,583" ]
        # Maximised by a double click on its title bar, full screen, and back:
        # maximised again, its content where it was.
        xdotool mousemove $((client_x + client_w / 2)) $((client_y - frame_t / 2)) click --repeat 2 --delay 100 1
        sleep 1; settle
        maximised="$client_x,$client_y,$client_w,$client_h"
        check "a double click on the title bar maximises the window ($maximised)" [ "$client_w" -gt 1169 ]
        xdotool key F11; sleep 1; wait_full_screen "$width" "$height"
        xdotool key Escape; sleep 1; settle; wait_geometry "$maximised"
        check "Escape returns a maximised window to maximised ($client_x,$client_y,$client_w,$client_h)" \
            [ "$client_x,$client_y,$client_w,$client_h" = "$maximised" ]
        zoom=1 origin_x=0 origin_y=0
        click_at 494 443
        check "maximised again, the shower answers where it was drawn" near "$(gauge_rows)" 8 2
    elif [ "$screen" = 1024x768 ]; then
        fitted="$client_x,$client_y,$client_w,$client_h"
        xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key F11; sleep 1; wait_full_screen "$width" "$height"
        xdotool key Escape; sleep 1; settle
        check "F11 and Escape return the window to the same fit ($client_x,$client_y,$client_w,$client_h)" \
            [ "$client_x,$client_y,$client_w,$client_h" = "$fitted" ]
    elif [ "$screen" = 1024x600 ]; then
        # F11 at machine speed: each toggle waits for the window manager's
        # answer to the one before, so the window never ends half way.
        fitted="$client_x,$client_y,$client_w,$client_h"
        xdotool windowfocus --sync "$window" 2>/dev/null
        # shellcheck disable=SC2046
        xdotool key --delay 5 $(printf 'F11 %.0s' $(seq 200)); sleep 2; settle_any
        frame_x=$((client_x - frame_l)) frame_y=$((client_y - frame_t))
        frame_w=$((client_w + frame_l + frame_r)) frame_h=$((client_h + frame_t + frame_b))
        check "after 200 F11 presses 5 ms apart the frame ($frame_w x $frame_h at $frame_x, $frame_y) lies on the screen" \
            frame_within 0 0 "$width" "$height"
        xdotool key F11; sleep 1; wait_full_screen "$width" "$height"
        xdotool key Escape; sleep 1; settle
        check "then F11 and Escape give the fitted window back ($client_x,$client_y,$client_w,$client_h)" \
            [ "$client_x,$client_y,$client_w,$client_h" = "$fitted" ]
    fi
    stop_program
    stop_all
done

# The screen changes under the running program: a laptop's 1400 x 1000
# switched to a projector's 1024 x 600 and back, as mirroring does. Xvfb
# takes no new modes, so the change is the X screen's size (its output off)
# and the RandR monitor the desktop is made of.
set_screen() {  # set_screen WIDTHxHEIGHT
    local w=${1%x*} h=${1#*x}
    xrandr --fb "$1" >/dev/null 2>&1
    xrandr --delmonitor laptop >/dev/null 2>&1
    xrandr --setmonitor laptop "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+0+0" none >/dev/null 2>&1
    width=$w height=$h
    sleep 1.5
}
# The frame lies on the screen, and every use, the icon and both buttons
# answer where they are drawn.
check_followed() {  # check_followed WHERE
    settle_any
    frame_x=$((client_x - frame_l)) frame_y=$((client_y - frame_t))
    frame_w=$((client_w + frame_l + frame_r)) frame_h=$((client_h + frame_t + frame_b))
    check "$1: the frame ($frame_w x $frame_h at $frame_x, $frame_y) lies on the $width x $height screen" \
        frame_within 0 0 "$width" "$height"
    # The content's zoom and place as the window draws them: the largest
    # that fits the client area, centred full screen, at the top left otherwise.
    zoom=$(awk -v w="$client_w" -v h="$client_h" 'BEGIN { z = w / 1169; if (h / 583 < z) z = h / 583; if (z > 1) z = 1; print z }')
    origin_x=0 origin_y=0
    if [ "$frame_t" -eq 0 ]; then
        zoom=$(awk -v w="$client_w" -v h="$client_h" 'BEGIN { z = w / 1169; if (h / 583 < z) z = h / 583; print z }')
        origin_x=$(awk -v w="$client_w" -v z="$zoom" 'BEGIN { printf "%d", (w - int(1169 * z + 0.5)) / 2 }')
        origin_y=$(awk -v h="$client_h" -v z="$zoom" 'BEGIN { printf "%d", (h - int(583 * z + 0.5)) / 2 }')
    fi
    check_uses "$1"
}
for state in windowed maximised "full screen"; do
    start_desktop 1400x1000x24
    set_screen 1400x1000
    start_program || { stop_all; continue; }
    xdotool windowfocus --sync "$window" 2>/dev/null
    if [ "$state" = maximised ]; then
        xdotool mousemove $((client_x + client_w / 2)) $((client_y - frame_t / 2)) click --repeat 2 --delay 100 1
        sleep 1
    elif [ "$state" = "full screen" ]; then
        xdotool key F11; sleep 1; wait_full_screen "$width" "$height"
    fi
    set_screen 1024x600
    check_followed "$state, the screen shrunk to 1024 x 600"
    set_screen 1400x1000
    check_followed "$state, the screen grown back to 1400 x 1000"
    if [ "$state" = windowed ]; then
        check "windowed, grown back, it is as designed again ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
    elif [ "$state" = "full screen" ]; then
        set_screen 1024x600
        xdotool key Escape; sleep 1
        check_followed "left full screen on the shrunk screen"
    fi
    stop_program
    stop_all
done

# An extended desktop: a 1400 x 1000 laptop screen and, to its right, a
# 1024 x 768 projector, as two RandR monitors on one X screen.
start_desktop 2424x1000x24
xrandr --setmonitor laptop 1400/370x1000/260+0+0 none >/dev/null 2>&1
xrandr --setmonitor projector 1024/270x768/200+1400+0 none >/dev/null 2>&1
if [ "$(xrandr --listmonitors | grep -c 'laptop\|projector')" -eq 2 ] && start_program; then
    check "on the laptop's screen the window is as designed ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
    xdotool windowmove "$window" 1500 100; sleep 1.5
    settle
    frame_x=$((client_x - frame_l)) frame_w=$((client_w + frame_l + frame_r)) frame_h=$((client_h + frame_t + frame_b))
    check "moved onto the projector, it refits to it ($client_w x $client_h at $client_x, $client_y)" \
        bash -c "[ $frame_x -ge 1400 ] && [ $((frame_x + frame_w)) -le 2424 ] && [ $frame_h -le 768 ] && [ $client_w -lt 1169 ]"
    zoom=$(awk -v w="$client_w" 'BEGIN { print w / 1169 }') origin_x=0 origin_y=0
    click_at 494 443
    check "on the projector a click at the shower's scaled centre draws its liters" \
        near "$(gauge_rows)" "$(awk -v z="$zoom" 'BEGIN { printf "%d", 8 * z }')" 2
    xdotool windowmove "$window" 107 81; sleep 1.5
    settle
    check "moved back, it is as designed again ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
    stop_program
    # A box open on the projector when it is unplugged comes onto the
    # laptop's screen, where its button can be reached.
    start_program
    xdotool windowmove "$window" 1500 100; sleep 1.5; settle
    zoom=$(awk -v w="$client_w" 'BEGIN { print w / 1169 }') origin_x=0 origin_y=0
    click_at 904 50
    box=""
    for _ in $(seq 50); do box=$(message_box); [ -n "$box" ] && break; sleep 0.1; done
    box_x=$(xwininfo -id "${box:-0}" 2>/dev/null | awk '/Absolute upper-left X/ {print $4}')
    check "the information box opens on the projector (at x ${box_x:-none})" [ "${box_x:-0}" -ge 1400 ]
    xrandr --fb 1400x1000 >/dev/null 2>&1
    xrandr --delmonitor projector >/dev/null 2>&1
    sleep 1.5
    info=$(xwininfo -id "${box:-0}" 2>/dev/null)
    box_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info") box_w=$(awk '/Width:/ {print $2}' <<<"$info")
    check "the projector unplugged, the box lies on the laptop's screen (at x ${box_x:-none}, ${box_w:-0} wide)" \
        bash -c "[ ${box_x:-0} -ge 0 ] && [ $((${box_x:-9999} + ${box_w:-0})) -le 1400 ]"
    # Return, its default button, closes it.
    xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Return; sleep 0.5
    check "the box closes" [ -z "$(message_box)" ]
    stop_program
else
    check "the extended desktop has two monitors and the window shows on it" false
fi
stop_all

# The window on the projector when it is unplugged, windowed or full screen
# (and full screen left afterwards), comes onto the laptop's screen.
for state in windowed "full screen"; do
    start_desktop 2424x1000x24
    xrandr --setmonitor laptop 1400/370x1000/260+0+0 none >/dev/null 2>&1
    xrandr --setmonitor projector 1024/270x768/200+1400+0 none >/dev/null 2>&1
    start_program || { stop_all; continue; }
    xdotool windowmove "$window" 1500 100; sleep 1.5; settle
    xdotool windowfocus --sync "$window" 2>/dev/null
    if [ "$state" = "full screen" ]; then
        xdotool key F11
        for _ in $(seq 40); do
            read_geometry
            [ "$client_w,$client_h,$client_x,$client_y" = "1024,768,1400,0" ] && break
            sleep 0.25
        done
        check "full screen on the projector ($client_w x $client_h at $client_x, $client_y)" \
            [ "$client_w,$client_h,$client_x,$client_y" = "1024,768,1400,0" ]
    fi
    xrandr --fb 1400x1000 >/dev/null 2>&1
    xrandr --delmonitor projector >/dev/null 2>&1
    width=1400 height=1000
    sleep 1.5
    if [ "$state" = "full screen" ]; then
        xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key Escape; sleep 1
    fi
    check_followed "$state on the projector, the projector unplugged"
    stop_program
    stop_all
done

[ "$failures" -eq 0 ] || { echo "$failures screen checks failed"; cat "$work/program.log"; exit 1; }
echo "all screen checks passed"
