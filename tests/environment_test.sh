#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program in environments that go wrong: no display, a display with no
# server, an unknown platform, an unusable or senseless scale factor, its
# window destroyed by another client, and an 8-bit display. Each ends with
# its sentence and its status, or gives its window, within a few seconds.
#   environment_test.sh PATH/TO/gotario
set -uo pipefail
program=$(realpath "$1")
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "environment_test: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work"

failures=0
source "$(dirname "$(realpath "$0")")/lib/checks.sh"
contains() { grep -qF -- "$2" "$1"; }

# Polls CONDITION every tenth of a second until it holds, for up to LIMIT
# seconds; gives up saying what it waited for.
wait_until() {  # wait_until LIMIT WHAT CONDITION...
    local limit=$1 what=$2; shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "       gave up after $limit seconds waiting for $what"
            return 1
        fi
        sleep 0.1
    done
}

# No display: one sentence in each language, status 1, no abort.
no_display() {  # no_display WHAT ENV...
    local what=$1; shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$program" >"$work/out" 2>&1 || status=$?
    check "$what: status 1 (got $status)" [ "$status" -eq 1 ]
    check "$what: says so in Spanish" contains "$work/out" "no hay una pantalla gráfica disponible"
    check "$what: and in English" contains "$work/out" "no graphical display is available"
    check "$what: not the platform's advice to reinstall" bash -c "! grep -q 'Reinstalling' '$work/out'"
}
no_display "no DISPLAY and no WAYLAND_DISPLAY"
no_display "a display with no server" DISPLAY=:7391
no_display "an unknown platform" QT_QPA_PLATFORM=nonsense

source "$(dirname "$(realpath "$0")")/lib/virtual-display.sh"
start_virtual_display "$work" || exit 1
export QT_QPA_PLATFORM=xcb

# Starts the program, waits for its window; sets app and window.
start() {
    "$@" "$program" >"$work/out" 2>&1 &
    app=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1)
    [ -n "$window" ] || echo "       gave up after 10 seconds waiting for the window Gotario to show"
}
no_window() { [ -z "$(xdotool search --onlyvisible --name '^Gotario$' 2>/dev/null)" ]; }
# Ends the program, and waits for its window to leave the X server, so that
# the next start finds its own window and not this one.
stop() {
    kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
    wait_until 30 "the ended program's window to leave the X server" no_window \
        || { echo "FAIL - the ended program's window leaves the X server"; exit 1; }
}
# The window drawn at the size it has, which sets X, Y, WIDTH and HEIGHT:
# its area on the screen shows the picture's many colours, not the one or
# two of a bare screen. Its pictures are decoded before it shows, so its
# first frame is the whole window.
window_drawn() {
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || return 1
    [ "$(import -window "$window" -format %k info: 2>/dev/null)" -ge 100 ] 2>/dev/null
}
wait_drawn() { wait_until 30 "the window to be drawn" window_drawn; }
# Waits up to 30 seconds for the program to end; sets status to its exit
# status, or to "running".
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_for_end() {
    status=running
    if wait_until 30 "the program to end" ended; then
        status=0
        wait "$app" || status=$?
    fi
}

for factor in 0 -1 abc; do
    start env QT_SCALE_FACTOR=$factor
    if [ -n "$window" ]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        check "QT_SCALE_FACTOR=$factor is ignored: the window is 1169 x 583" [ "$WIDTH,$HEIGHT" = "1169,583" ]
    else
        check "QT_SCALE_FACTOR=$factor is ignored: the window shows" false
    fi
    check "QT_SCALE_FACTOR=$factor: one line says so" \
        [ "$(grep -c 'ignoring QT_SCALE_FACTOR, not a positive number' "$work/out")" -eq 1 ]
    stop
done

# The most memory the program has held, in kB.
peak_memory() { awk '/^VmHWM:/ {print $2}' "/proc/$app/status" 2>/dev/null || echo 0; }

start env
check "the window shows" [ -n "$window" ]
# The peak of a start that has drawn its window.
[ -n "$window" ] && wait_drawn
normal_peak=$(peak_memory)
[ -n "$window" ] && xdotool windowclose "$window"
wait_for_end
check "destroyed by another client, the window's end ends the program with status 0 (got $status)" [ "$status" = 0 ]
stop

# Factors that make no sense give a usable window within the screen
# (1600 x 1000), one line, and the memory of a normal start.
for case in "100 above 8" "30 above 8" "1e-9 below 0.25" "0.1 below 0.25"; do
    read -r factor said <<<"$case"
    start env QT_SCALE_FACTOR=$factor
    if [ -n "$window" ]; then
        wait_drawn
        eval "$(xdotool getwindowgeometry --shell "$window")"
        check "QT_SCALE_FACTOR=$factor: a window within the screen, at least a quarter of its size ($WIDTH x $HEIGHT)" \
            bash -c "[ $WIDTH -le 1600 ] && [ $HEIGHT -le 1000 ] && [ $WIDTH -ge 292 ] && [ $HEIGHT -ge 145 ]"
        peak=$(peak_memory)
        check "QT_SCALE_FACTOR=$factor: memory that of a normal start (${peak} kB, normally ${normal_peak} kB)" \
            [ "$peak" -le $((normal_peak * 3 / 2 + 10000)) ]
    else
        check "QT_SCALE_FACTOR=$factor: the window shows within 10 seconds" false
    fi
    check "QT_SCALE_FACTOR=$factor: one line says so" [ "$(grep -c "$said" "$work/out")" -eq 1 ]
    stop
done

# Each screen's factor in QT_SCREEN_SCALE_FACTORS by the same rules: a window
# within the screen, drawn at the factor below 1, and one line for a value
# Qt cannot use.
for case in "inf 1169 not a positive number" "30 1169 above 8" "0.5 585" "0.1 293 below 0.25"; do
    read -r factor width said <<<"$case"
    start env QT_SCREEN_SCALE_FACTORS="$factor"
    if [ -n "$window" ]; then
        wait_drawn
        eval "$(xdotool getwindowgeometry --shell "$window")"
        check "QT_SCREEN_SCALE_FACTORS=$factor: the window is $width wide (got $WIDTH x $HEIGHT)" \
            bash -c "[ $WIDTH -ge $((width - 1)) ] && [ $WIDTH -le $((width + 1)) ]"
    else
        check "QT_SCREEN_SCALE_FACTORS=$factor: the window shows within 10 seconds" false
    fi
    if [ -n "$said" ]; then
        check "QT_SCREEN_SCALE_FACTORS=$factor: one line says so" [ "$(grep -c "$said" "$work/out")" -eq 1 ]
    else
        check "QT_SCREEN_SCALE_FACTORS=$factor: nothing is said" [ ! -s "$work/out" ]
    fi
    stop
done

# The dark pixels of the text on the Reiniciar button (centred at 1117, 20
# as designed, 50 x 12 around it), in the window at X, Y, WIDTH wide.
reiniciar_text_pixels() {
    local z x y w h
    z=$(awk -v w="$WIDTH" 'BEGIN { print w / 1169 }')
    x=$(awk -v z="$z" -v o="$X" 'BEGIN { printf "%d", o + 1092 * z }')
    y=$(awk -v z="$z" -v o="$Y" 'BEGIN { printf "%d", o + 14 * z }')
    w=$(awk -v z="$z" 'BEGIN { printf "%d", 50 * z }') h=$(awk -v z="$z" 'BEGIN { printf "%d", 12 * z }')
    import -window root -depth 8 "$work/shot.ppm"
    convert "$work/shot.ppm" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -threshold 40% \
        -format '%[fx:int(w * h * (1 - mean) + 0.5)]' info:
}

# A DPI more than any screen has, set for the display or given in QT_FONT_DPI:
# bound, a window within the screen with its buttons' text, and one line.
for case in "Xft.dpi 2000 set to 2000 DPI" "Xft.dpi 4000 set to 4000 DPI" "Xft.dpi 10000 set to 10000 DPI" \
    "QT_FONT_DPI 4000 above 768 DPI" "QT_FONT_DPI abc not a positive whole number"; do
    read -r setting value said <<<"$case"
    if [ "$setting" = Xft.dpi ]; then
        echo "Xft.dpi: $value" | xrdb -merge
        start env
    else
        start env "QT_FONT_DPI=$value"
    fi
    if [ -n "$window" ]; then
        wait_drawn
        eval "$(xdotool getwindowgeometry --shell "$window")"
        check "$setting $value: a window within the screen, at least a quarter of its size ($WIDTH x $HEIGHT)" \
            bash -c "[ $WIDTH -le 1600 ] && [ $HEIGHT -le 1000 ] && [ $WIDTH -ge 292 ] && [ $HEIGHT -ge 145 ]"
        pixels=$(reiniciar_text_pixels)
        check "$setting $value: the Reiniciar button's text is drawn ($pixels dark pixels)" [ "$pixels" -gt 20 ]
    else
        check "$setting $value: the window shows within 10 seconds" false
    fi
    check "$setting $value: one line says so" [ "$(grep -c "$said" "$work/out")" -eq 1 ]
    stop
    echo "Xft.dpi: 96" | xrdb -merge
done

# A display of 8 bits per pixel, which Qt cannot paint on: the sentence, status 1.
kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
start_virtual_display "$work" 1024x768x8 || exit 1
status=0
timeout 10 "$program" >"$work/out" 2>&1 || status=$?
check "an 8-bit display: status 1 (got $status)" [ "$status" -eq 1 ]
check "an 8-bit display: says so in Spanish" contains "$work/out" "la pantalla tiene 8 bits de color"
check "an 8-bit display: and in English" contains "$work/out" "the display has 8 bits of colour"
check "an 8-bit display: and nothing else ($(wc -l <"$work/out") lines)" [ "$(wc -l <"$work/out")" -le 2 ]

[ "$failures" -eq 0 ] || { echo "$failures environment checks failed"; exit 1; }
echo "all environment checks passed"
