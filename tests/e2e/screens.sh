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
#   screens.sh PATH/TO/gotario PATH/TO/gotario-render [PART...]
# Each part starts its own X servers, so that the parts run side by side:
#   fitted[_WIDTHxHEIGHT]  fitted to each screen size, or to one (1400x1000,
#                          1024x768, 1024x600, 800x600), F11 and Escape there
#   followed[_STATE]       the screen shrunk and grown under the running
#                          program, in each state or in one (windowed,
#                          maximised, full_screen)
#   extended               moved to a second monitor and back, and a box on
#                          it when it is unplugged
#   unplugged[_STATE]      the window (windowed, full_screen) on a second
#                          monitor when it is unplugged
# Without a part, every part in turn.
set -uo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
shift 2
parts=("$@")
[ "${#parts[@]}" -gt 0 ] || parts=(fitted followed extended unplugged)
for tool in Xvfb xdotool openbox import xprop xwininfo xrandr xev; do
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

# How long a wait polls before it gives up: on a loaded machine the window
# manager and the program may take seconds to answer.
patience=20

# A pause of SECONDS between two looks, without a process: a read that
# times out on a pipe nothing writes to. The waits poll often, and on a
# loaded machine every process started costs tens of milliseconds.
exec {idle}<> <(:)
pause() { read -rt "$1" -u "$idle" _ || true; }

# Polls CONDITION (a command) until it holds, for at most $patience
# seconds. When it gives up it says what it waited for, and what the
# condition saw last where it tells (in `seen`).
seen=""
wait_for() {  # wait_for WHAT CONDITION...
    local what=$1 deadline=$((SECONDS + patience))
    shift
    seen=""
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "gave up after $patience s waiting for $what${seen:+ (last seen: $seen)}"
            return 1
        fi
        pause 0.1
    done
}

# Openbox as installed, with the bottom 30 pixels kept for a panel.
sed 's|<bottom>0</bottom>|<bottom>30</bottom>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
panel=30

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_desktop() {  # start_desktop SCREEN
    start_virtual_display "$work" "$1" || exit 1
    openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for "openbox to take the screen" wm_running || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
}

# The client area's place and size, the frame's extents, and the frame
# they make, of the window.
read_geometry() {
    local line extents
    client_x=0 client_y=0 client_w=0 client_h=0
    while IFS= read -r line; do
        case $line in
            *"Absolute upper-left X:"*) client_x=${line##* } ;;
            *"Absolute upper-left Y:"*) client_y=${line##* } ;;
            *"Width:"*) client_w=${line##* } ;;
            *"Height:"*) client_h=${line##* } ;;
        esac
    done < <(xwininfo -id "$window" 2>/dev/null)
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null)
    [[ $extents == *=* ]] && extents=${extents#*= } || extents=0,0,0,0
    IFS=, read -r frame_l frame_r frame_t frame_b <<<"${extents// /}"
    frame_x=$((client_x - frame_l)) frame_y=$((client_y - frame_t))
    frame_w=$((client_w + frame_l + frame_r)) frame_h=$((client_h + frame_t + frame_b))
    geometry="$client_x,$client_y,$client_w,$client_h"
    seen="the client area at $geometry, the frame's top $frame_t high"
}

# Whether the frame last read lies within the rectangle LEFT TOP RIGHT
# BOTTOM (a condition for check: a condition of several tests must be one
# command).
frame_within() {  # frame_within LEFT TOP RIGHT BOTTOM
    [ "$frame_x" -ge "$1" ] && [ "$frame_y" -ge "$2" ] && [ $((frame_x + frame_w)) -le "$3" ] \
        && [ $((frame_y + frame_h)) -le "$4" ]
}

# The window stands where and as large as it stood a quarter second ago,
# framed (with `any`, framed or not: full screen has no frame).
stood_still() {  # stood_still [any]
    local before="$geometry,$frame_t"
    pause 0.25
    read_geometry
    [ "$geometry,$frame_t" = "$before" ] && { [ "${1:-}" = any ] || [ "$frame_t" -gt 0 ]; }
}
# Waits until the window has stood still, framed.
settle() {
    read_geometry
    wait_for "the window to stand still, framed" stood_still
}
# The same, framed or not.
settle_any() {
    read_geometry
    wait_for "the window to stand still" stood_still any
}

# The client area is at GEOMETRY (X,Y,W,H).
geometry_is() { read_geometry; [ "$geometry" = "$1" ]; }
# Waits until the client area is at X,Y,W,H: out of full screen to a
# maximised window X11 passes through normal, which a loaded window manager
# may hold a while.
wait_geometry() {  # wait_geometry X,Y,W,H
    wait_for "the client area at $1" geometry_is "$1"
}
# Waits until the window fills the screen of WIDTH x HEIGHT: a slow build
# (the sanitizers') may take longer than a second to get there, and a key
# pressed before then is a key pressed on the way, not in full screen.
wait_full_screen() {  # wait_full_screen WIDTH HEIGHT
    wait_for "the window to fill the $1 x $2 screen" geometry_is "0,0,$1,$2"
}
# The client area is no longer at GEOMETRY, and the frame lies within LEFT
# TOP RIGHT BOTTOM: a window that has followed a change of its screen, or
# been moved.
left_for() {  # left_for GEOMETRY LEFT TOP RIGHT BOTTOM
    read_geometry
    [ "$geometry" != "$1" ] && frame_within "$2" "$3" "$4" "$5"
}
# The window framed again, its frame within LEFT TOP RIGHT BOTTOM: out of
# full screen.
framed_within() {  # framed_within LEFT TOP RIGHT BOTTOM
    read_geometry
    [ "$frame_t" -gt 0 ] && frame_within "$@"
}
# The window framed again at its designed size.
framed_as_designed() {
    read_geometry
    [ "$frame_t" -gt 0 ] && [ "$client_w,$client_h" = 1169,583 ]
}
# Wider than designed: maximised.
is_maximised() { read_geometry; [ "$client_w" -gt 1169 ]; }
# The frame, no longer of SIZE (W,H of the client area), lies on the
# projector (from x 1400), or with `laptop` on the laptop's screen (left of
# x 1400): a window moved there that has refitted to it.
refitted_on() {  # refitted_on projector|laptop SIZE
    read_geometry
    [ "$client_w,$client_h" != "$2" ] || return 1
    if [ "$1" = projector ]; then [ "$frame_x" -ge 1400 ]; else [ $((frame_x + frame_w)) -le 1400 ]; fi
}

start_program() {  # start_program [ENV...]
    env "$@" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Gotario$' | head -1)
    [ -n "$window" ] || { echo "FAIL - the window did not show within $patience s"; cat "$work/program.log"; failures=$((failures + 1)); return 1; }
    settle
}

stop_program() {
    kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""
}

# The screen position of a logical (designed) pixel's centre, at the zoom
# the client area shows: zoom and origin set by the caller. Into `at_x` and
# `at_y`, and of each X Y given in turn into `at_all`; kept for the gauge,
# read again and again at one zoom.
declare -A at_known=()
at() {  # at X Y [X Y...]
    local key="$client_x $client_y $origin_x $origin_y $zoom $*"
    [ -n "${at_known[$key]:-}" ] || at_known[$key]=$(awk -v cx="$client_x" -v cy="$client_y" -v ox="$origin_x" \
        -v oy="$origin_y" -v z="$zoom" 'BEGIN {
            for (i = 1; i < ARGC; i += 2)
                printf "%d %d ", cx + ox + (ARGV[i] + 0.5) * z, cy + oy + (ARGV[i + 1] + 0.5) * z }' "$@")
    read -r -a at_all <<<"${at_known[$key]}"
    at_x=${at_all[0]} at_y=${at_all[1]}
}

# Two presses on the same component within the double-click time (Qt's
# 400 ms on X, where no settings daemon sets another) make a double click,
# whose second press clicks nothing: a click comes at least half a second
# after the one before, counted from that click, not slept after each.
last_click=0
click_at() {  # click_at X Y
    local early
    at "$1" "$2"
    early=$((last_click + 500000 - ${EPOCHREALTIME/./}))
    [ "$early" -gt 0 ] && pause "$(printf '0.%06d' "$early")"
    xdotool mousemove "$at_x" "$at_y" click 1
    last_click=${EPOCHREALTIME/./}
}

# How many rows of the tank's body, in the column at x 988, the gauge covers:
# those that are not the body's blue. Into `rows`.
read_gauge() {
    at 988 137 988 218
    local x=${at_all[0]} top=${at_all[1]} bottom=${at_all[3]} line
    rows=0
    while IFS= read -r line; do
        [[ $line == \#* ]] && continue
        [[ $line =~ ^[0-9]+,[0-9]+:\ \(([0-9]+),[0-9]+,([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -lt 60 ] \
            && [ "${BASH_REMATCH[2]}" -gt 200 ] || rows=$((rows + 1))
    done < <(import -window root -crop "1x$((bottom - top + 1))+$x+$top" -depth 8 txt:-)
    seen="the gauge covering $rows rows"
}
# The gauge, read into `rows`, covers ROWS rows, give or take 2; with
# BEFORE, once it no longer reads BEFORE (a use of few liters moves it less
# than that: it is read after its click is drawn, not before).
rows=0
gauge_reads() {  # gauge_reads ROWS [BEFORE]
    read_gauge
    near "$rows" "$1" 2 && [ "$rows" != "${2:-none}" ]
}
# The gauge, read into `rows`, covers none of the tank: the tank is drawn
# empty where the clicks and the readings are aimed, at the zoom and origin
# set, the window's content has followed its size.
gauge_empty() {
    read_gauge
    [ "$rows" -eq 0 ]
}

near() {  # near VALUE EXPECTED TOLERANCE
    local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]
}

# A box the program shows, captioned with its name, into `box` (empty when none).
box=""
find_box() {
    local found
    box=""
    while read -r found; do
        [ "$found" != "$window" ] && { box=$found; break; }
    done < <(xdotool search --onlyvisible --name '^gotario$' 2>/dev/null)
}
box_shown() { find_box; [ -n "$box" ]; }
box_gone() { find_box; seen="a box still open"; [ -z "$box" ]; }
# The box's frame stands where it stood a quarter second ago (it is placed
# after it shows: centred on its screen).
box_still() {
    local before="$box_x,$box_w"
    pause 0.25
    read_box
    [ "$box_x,$box_w" = "$before" ]
}
read_box() {
    local line
    box_x="" box_w=""
    while IFS= read -r line; do
        case $line in
            *"Absolute upper-left X:"*) box_x=${line##* } ;;
            *"Width:"*) box_w=${line##* } ;;
        esac
    done < <(xwininfo -id "${box:-0}" 2>/dev/null)
    seen="the box at x ${box_x:-none}, ${box_w:-0} wide"
}
box_moved_from() {  # box_moved_from X
    read_box
    [ -n "$box_x" ] && [ "$box_x" != "$1" ]
}
# Waits for the box a click brings and for it to stand still, into `box`.
wait_box() {
    box=""
    wait_for "a message box" box_shown || return 1
    read_box
    wait_for "the message box to stand still" box_still
}
box_comes_and_goes() {
    wait_box || return 1
    xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Return
    wait_for "the message box to close" box_gone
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

# Each click waits for what it brings, the gauge's new height or the box,
# before the check reads it.
check_uses() {  # check_uses WHERE
    local where=$1 i=0 name x y use want wants last=0 before rows=0
    # The gauge's height after each use at this zoom.
    read -r -a wants < <(awk -v z="$zoom" 'BEGIN { for (i = 1; i < ARGC; i++) printf "%d ", ARGV[i] * z }' "${heights[@]}")
    wait_for "$where: the empty tank drawn at zoom $zoom, origin $origin_x, $origin_y" gauge_empty
    for use in "${uses[@]}"; do
        read -r name x y <<<"$use"
        want=${wants[$i]}
        before=$rows
        click_at "$x" "$y"
        if [ "$want" -ne "$last" ]; then
            wait_for "$where: the gauge to move from $before rows to $want after $name" gauge_reads "$want" "$before"
        else
            wait_for "$where: the gauge at $want rows after $name" gauge_reads "$want"
        fi
        check "$where: a click at the scaled centre of $name draws its liters (gauge $rows rows, ${heights[$i]} at full size)" \
            near "$rows" "$want" 2
        last=$want
        i=$((i + 1))
    done
    click_at 904 50
    check "$where: the information icon brings up its box" box_comes_and_goes
    click_at 1125 563
    check "$where: Créditos brings up its box" box_comes_and_goes
    click_at 1117 20
    wait_for "$where: Reiniciar to empty the gauge" gauge_empty
    check "$where: Reiniciar empties the gauge (it covers $rows rows)" [ "$rows" -eq 0 ]
}

# Whether the program has taken the key pressed at X time TIME: Qt sets
# its window's _NET_WM_USER_TIME to each press's time as it handles it.
taken_keys_up_to() {  # taken_keys_up_to TIME
    local taken
    taken=$(xprop -id "$window" _NET_WM_USER_TIME 2>/dev/null)
    [[ $taken == *=* ]] && taken=${taken##*= } || taken=0
    seen="keys taken up to X time $taken"
    [ "$taken" -ge "$1" ]
}
# A property of the program's window, which it does not read, set to tell
# when the listener below hears its window's events.
probe_heard() {
    xprop -id "$window" -f _GOTARIO_TEST_PROBE 8s -set _GOTARIO_TEST_PROBE 1
    grep -q _GOTARIO_TEST_PROBE "$work/keys.log"
}
heard_presses() {  # heard_presses COUNT
    local heard
    heard=$(grep -c '^KeyPress' "$work/keys.log")
    seen="$heard presses heard"
    [ "$heard" -ge "$1" ]
}
# Presses KEYS on the focused window, DELAY milliseconds apart, then waits
# until the program has taken the last of them: a burst of keys pressed
# faster than it handles them is still being handled when xdotool has sent
# it.
press_all() {  # press_all DELAY KEYS...
    local listener last delay=$1 presses=$(($# - 1))
    shift
    xev -id "$window" -event keyboard -event property >"$work/keys.log" 2>&1 &
    listener=$!
    wait_for "xev to listen to the window's events" probe_heard
    xdotool key --delay "$delay" "$@"
    # The time of the last press the listener heard.
    wait_for "xev to hear the $presses key presses" heard_presses "$presses"
    last=$(awk '/^KeyPress/ { press = 1 } press && /time/ { sub(/.*time /, ""); sub(/,.*/, ""); t = $0; press = 0 } END { print t + 0 }' \
        "$work/keys.log")
    kill "$listener" 2>/dev/null; wait "$listener" 2>/dev/null
    wait_for "the program to take the last key, pressed at X time $last" taken_keys_up_to "$last"
}

# The window fitted to a screen of WIDTHxHEIGHT, used there, and F11 and
# Escape on it.
fitted() {  # fitted WIDTHxHEIGHT
    local screen=$1 maximised fitted
    width=${screen%x*} height=${screen#*x}
    start_desktop "${screen}x24"
    start_program || { stop_all; return; }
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
        xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key F11; wait_full_screen "$width" "$height"
        check "F11 fills the screen ($client_w x $client_h at $client_x, $client_y)" \
            [ "$client_w,$client_h,$client_x,$client_y" = "$width,$height,0,0" ]
        zoom=$(awk -v w="$width" -v h="$height" 'BEGIN { z = w / 1169; if (h / 583 < z) z = h / 583; print z }')
        origin_x=$(awk -v w="$width" -v z="$zoom" 'BEGIN { printf "%d", (w - int(1169 * z + 0.5)) / 2 }')
        origin_y=$(awk -v h="$height" -v z="$zoom" 'BEGIN { printf "%d", (h - int(583 * z + 0.5)) / 2 }')
        check_uses "full screen"
        xdotool key Escape
        wait_for "the window out of full screen, framed, at 1169 x 583" framed_as_designed
        settle
        check "Escape returns to the window as it was ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
        # Maximised by a double click on its title bar, full screen, and back:
        # maximised again, its content where it was.
        xdotool mousemove $((client_x + client_w / 2)) $((client_y - frame_t / 2)) click --repeat 2 --delay 100 1
        wait_for "the window maximised by the double click on its title bar" is_maximised
        settle
        maximised=$geometry
        check "a double click on the title bar maximises the window ($maximised)" [ "$client_w" -gt 1169 ]
        xdotool key F11; wait_full_screen "$width" "$height"
        xdotool key Escape; wait_geometry "$maximised"; settle
        check "Escape returns a maximised window to maximised ($geometry)" [ "$geometry" = "$maximised" ]
        zoom=1 origin_x=0 origin_y=0
        wait_for "the empty tank drawn as designed, maximised" gauge_empty
        click_at 494 443
        wait_for "the gauge to show the shower's liters" gauge_reads 8 0
        check "maximised again, the shower answers where it was drawn (gauge $rows rows)" near "$rows" 8 2
    elif [ "$screen" = 1024x768 ]; then
        fitted=$geometry
        xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key F11; wait_full_screen "$width" "$height"
        xdotool key Escape; wait_geometry "$fitted"; settle
        check "F11 and Escape return the window to the same fit ($geometry)" [ "$geometry" = "$fitted" ]
    elif [ "$screen" = 1024x600 ]; then
        # F11 at machine speed: each toggle waits for the window manager's
        # answer to the one before, so the window never ends half way.
        fitted=$geometry
        xdotool windowfocus --sync "$window" 2>/dev/null
        # shellcheck disable=SC2046
        press_all 5 $(printf 'F11 %.0s' $(seq 200))
        settle_any
        check "after 200 F11 presses 5 ms apart the frame ($frame_w x $frame_h at $frame_x, $frame_y) lies on the screen" \
            frame_within 0 0 "$width" "$height"
        xdotool key F11; wait_full_screen "$width" "$height"
        xdotool key Escape; wait_geometry "$fitted"; settle
        check "then F11 and Escape give the fitted window back ($geometry)" [ "$geometry" = "$fitted" ]
    fi
    stop_program
    stop_all
}

# The screen changes under the running program: a laptop's 1400 x 1000
# switched to a projector's 1024 x 600 and back, as mirroring does. Xvfb
# takes no new modes, so the change is the X screen's size (its output off)
# and the RandR monitor the desktop is made of. With the program running,
# it waits until the window has followed: left its place and size for one
# on the new screen, and stood still there.
set_screen() {  # set_screen WIDTHxHEIGHT
    local w=${1%x*} h=${1#*x} before=""
    [ -n "$app_pid" ] && { read_geometry; before=$geometry; }
    xrandr --fb "$1" >/dev/null 2>&1
    xrandr --delmonitor laptop >/dev/null 2>&1
    xrandr --setmonitor laptop "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+0+0" none >/dev/null 2>&1
    width=$w height=$h
    if [ -n "$before" ]; then
        wait_for "the window to follow the screen to $w x $h (from $before)" left_for "$before" 0 0 "$w" "$h"
        settle_any
    fi
}
# The frame lies on the screen, and every use, the icon and both buttons
# answer where they are drawn.
check_followed() {  # check_followed WHERE
    settle_any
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
followed() {  # followed windowed|maximised|full_screen
    local state=${1//_/ }
    start_desktop 1400x1000x24
    set_screen 1400x1000
    start_program || { stop_all; return; }
    xdotool windowfocus --sync "$window" 2>/dev/null
    if [ "$state" = maximised ]; then
        xdotool mousemove $((client_x + client_w / 2)) $((client_y - frame_t / 2)) click --repeat 2 --delay 100 1
        wait_for "the window maximised by the double click on its title bar" is_maximised
        settle
    elif [ "$state" = "full screen" ]; then
        xdotool key F11; wait_full_screen "$width" "$height"
    fi
    set_screen 1024x600
    check_followed "$state, the screen shrunk to 1024 x 600"
    set_screen 1400x1000
    check_followed "$state, the screen grown back to 1400 x 1000"
    if [ "$state" = windowed ]; then
        check "windowed, grown back, it is as designed again ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
    elif [ "$state" = "full screen" ]; then
        set_screen 1024x600
        xdotool key Escape
        wait_for "the window out of full screen, framed on the 1024 x 600 screen" framed_within 0 0 1024 600
        settle
        check_followed "left full screen on the shrunk screen"
    fi
    stop_program
    stop_all
}

# An extended desktop: a 1400 x 1000 laptop screen and, to its right, a
# 1024 x 768 projector, as two RandR monitors on one X screen.
start_extended_desktop() {
    start_desktop 2424x1000x24
    xrandr --setmonitor laptop 1400/370x1000/260+0+0 none >/dev/null 2>&1
    xrandr --setmonitor projector 1024/270x768/200+1400+0 none >/dev/null 2>&1
}
# The projector unplugged: the X screen is the laptop's again.
unplug_projector() {
    xrandr --fb 1400x1000 >/dev/null 2>&1
    xrandr --delmonitor projector >/dev/null 2>&1
    width=1400 height=1000
}
# The window moved to X,Y, onto the other monitor: it has stood still
# there, refitted to it.
move_window() {  # move_window X Y
    local size="$client_w,$client_h" onto=laptop
    [ "$1" -ge 1400 ] && onto=projector
    xdotool windowmove "$window" "$1" "$2"
    wait_for "the window moved onto the $onto's screen and refitted from $size" refitted_on "$onto" "$size"
    settle
}
extended() {
    start_extended_desktop
    if [ "$(xrandr --listmonitors | grep -c 'laptop\|projector')" -eq 2 ] && start_program; then
        check "on the laptop's screen the window is as designed ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
        move_window 1500 100
        check "moved onto the projector, it refits to it ($client_w x $client_h at $client_x, $client_y)" \
            bash -c "[ $frame_x -ge 1400 ] && [ $((frame_x + frame_w)) -le 2424 ] && [ $frame_h -le 768 ] && [ $client_w -lt 1169 ]"
        zoom=$(awk -v w="$client_w" 'BEGIN { print w / 1169 }') origin_x=0 origin_y=0
        local want
        want=$(awk -v z="$zoom" 'BEGIN { printf "%d", 8 * z }')
        wait_for "the empty tank drawn on the projector at zoom $zoom " gauge_empty
        click_at 494 443
        wait_for "the gauge to show the shower's liters" gauge_reads "$want" 0
        check "on the projector a click at the shower's scaled centre draws its liters (gauge $rows rows)" \
            near "$rows" "$want" 2
        move_window 107 81
        check "moved back, it is as designed again ($client_w x $client_h)" [ "$client_w,$client_h" = "1169,583" ]
        stop_program
        # A box open on the projector when it is unplugged comes onto the
        # laptop's screen, where its button can be reached.
        start_program
        move_window 1500 100
        zoom=$(awk -v w="$client_w" 'BEGIN { print w / 1169 }') origin_x=0 origin_y=0
        wait_for "the empty tank drawn on the projector at zoom $zoom " gauge_empty
        click_at 904 50
        wait_box
        check "the information box opens on the projector (at x ${box_x:-none})" [ "${box_x:-0}" -ge 1400 ]
        local opened_at="$box_x"
        unplug_projector
        wait_for "the box to move off the unplugged projector (from x $opened_at)" box_moved_from "$opened_at"
        wait_for "the message box to stand still" box_still
        check "the projector unplugged, the box lies on the laptop's screen (at x ${box_x:-none}, ${box_w:-0} wide)" \
            bash -c "[ ${box_x:-0} -ge 0 ] && [ $((${box_x:-9999} + ${box_w:-0})) -le 1400 ]"
        # Return, its default button, closes it.
        xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Return
        wait_for "the message box to close" box_gone
        check "the box closes" box_gone
        stop_program
    else
        check "the extended desktop has two monitors and the window shows on it" false
    fi
    stop_all
}

# The window on the projector when it is unplugged, windowed or full screen
# (and full screen left afterwards), comes onto the laptop's screen.
unplugged() {  # unplugged windowed|full_screen
    local state=${1//_/ } before
    start_extended_desktop
    start_program || { stop_all; return; }
    move_window 1500 100
    xdotool windowfocus --sync "$window" 2>/dev/null
    if [ "$state" = "full screen" ]; then
        xdotool key F11
        wait_geometry "1400,0,1024,768"
        check "full screen on the projector ($client_w x $client_h at $client_x, $client_y)" \
            [ "$client_w,$client_h,$client_x,$client_y" = "1024,768,1400,0" ]
    fi
    before=$geometry
    unplug_projector
    wait_for "the window to come off the unplugged projector (from $before)" left_for "$before" 0 0 1400 1000
    settle_any
    if [ "$state" = "full screen" ]; then
        xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key Escape
        wait_for "the window out of full screen, framed on the laptop's screen" framed_within 0 0 1400 1000
        settle
    fi
    check_followed "$state on the projector, the projector unplugged"
    stop_program
    stop_all
}

for part in "${parts[@]}"; do
    case $part in
        fitted) for screen in 1400x1000 1024x768 1024x600 800x600; do fitted "$screen"; done ;;
        fitted_1400x1000 | fitted_1024x768 | fitted_1024x600 | fitted_800x600) fitted "${part#fitted_}" ;;
        followed) for state in windowed maximised full_screen; do followed "$state"; done ;;
        followed_windowed | followed_maximised | followed_full_screen) followed "${part#followed_}" ;;
        extended) extended ;;
        unplugged) for state in windowed full_screen; do unplugged "$state"; done ;;
        unplugged_windowed | unplugged_full_screen) unplugged "${part#unplugged_}" ;;
        *) echo "screens: no part '$part' (fitted, followed, extended, unplugged, or one of their screens or states)"; exit 2 ;;
    esac
done

[ "$failures" -eq 0 ] || { echo "$failures screen checks failed"; cat "$work/program.log"; exit 1; }
echo "all screen checks passed"
