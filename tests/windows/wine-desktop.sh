# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run a Windows program under Wine on an X server of
# their own. Needs wine_run (the path of wine.sh) set. Each test has its own
# Wine prefix in its work folder, so that its Wine server and desktop live and
# end with its X server. The work folder lies in the folder the test runs in
# (the build tree, under ctest), so that nothing of Wine's lands in the
# user's home or outlives the build.
#
# start_wine_desktop [SCREEN]: starts Xvfb (1600x1000x24 unless told), the
#   prefix is $work/prefix.
# set_wine_dpi DPI: the display setting of Windows ("150 %" is 144 DPI) for
#   the programs started after it.
# start_wine_program PROGRAM [ARGUMENT ...]: starts it, waits for its window
#   captioned "Gotario" to be drawn and sets main_window, win_x, win_y,
#   win_w, win_h.
# close_wine_program: Alt+F4 on the window, waits for the program to end;
#   sets program_status.
# wait_until WHAT CONDITION...: runs CONDITION until it holds, for at most
#   wait_seconds; when it never does, says what it waited for and fails.
# wait_for_keyboard_on CAPTION: waits until Windows gives the keyboard to the
#   window captioned CAPTION (exactly); needs keyboard_program (the path of
#   keyboard-window.exe) and, for a program on a named Wine desktop,
#   wine_desktop.

work=$(mktemp -d -p "$PWD" wine-test.XXXXXX)
export WINEPREFIX=$work/prefix
program_pid=""
cleanup_wine_desktop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -d "$WINEPREFIX" ] && timeout 20 wineserver -k 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup_wine_desktop EXIT

command -v wineserver >/dev/null || PATH=$PATH:/usr/lib/wine

source "$(dirname "${BASH_SOURCE[0]}")/../lib/virtual-display.sh"

# Under load Wine takes seconds for what takes it a moment otherwise; the
# waits give up only well past that.
wait_seconds=${GOTARIO_WINE_WAIT:-60}
wait_until() {
    local what=$1; shift
    local end=$((SECONDS + wait_seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "     gave up after $wait_seconds seconds waiting for $what"
            return 1
        fi
        sleep 0.1
    done
}

start_wine_desktop() {
    start_virtual_display "$work" "${1:-}" || return 1
    # The prefix is made before the program starts, so that its first start
    # is not bounded by the time Wine takes to set a prefix up.
    "$wine_run" --prefix "$WINEPREFIX" cmd /c exit 0 >"$work/prefix.log" 2>&1 ||
        { echo "Making the Wine prefix failed:"; cat "$work/prefix.log"; return 1; }
}

set_wine_dpi() {
    "$wine_run" --prefix "$WINEPREFIX" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >"$work/dpi.log" 2>&1 || { echo "Setting Wine's DPI to $1 failed:"; cat "$work/dpi.log"; return 1; }
    # Read when a program starts its Wine server: the server writes the
    # setting out and ends first.
    timeout "$wait_seconds" wineserver -w ||
        { echo "The Wine server did not end within $wait_seconds seconds to write the DPI setting out"; return 1; }
}

# x_search OPTION... PATTERN: xdotool's search, the ids found in x_found, one
# a line. Fails when the reading was cut short: a window that goes while
# xdotool reads it (Wine makes and drops windows as a program starts and
# ends) makes Xlib end xdotool with an X error, as if nothing was found.
x_search() {
    x_found=$(xdotool search "$@" 2>"$work/x-search.log") || true
    ! grep -q 'X Error' "$work/x-search.log"
}

main_window_shown() {
    x_search --onlyvisible --name '^Gotario$' && main_window=$(head -1 <<<"$x_found") && [ -n "$main_window" ]
}

# Wine maps the window at its final place and size, and the program paints
# it a moment later: the frame has its pictures' many colours, where the
# unpainted window shows the few of what lay beneath.
window_drawn() {
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/first.png" 2>/dev/null &&
        [ "$(convert "$work/first.png" -format %k info:)" -ge 64 ]
}

start_wine_program() {
    "$wine_run" --prefix "$WINEPREFIX" "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
    main_window=""
    wait_until "a window captioned Gotario to show" main_window_shown ||
        { echo "The program's log:"; cat "$work/program.log"; return 1; }
    wait_until "the window captioned Gotario to be drawn" window_drawn ||
        { echo "Its window shows nothing drawn:"; cat "$work/program.log"; return 1; }
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
close_wine_program() {
    timeout "$wait_seconds" xdotool windowfocus --sync "$main_window" 2>/dev/null ||
        echo "     the X server gave the window no focus within $wait_seconds seconds; Alt+F4 is sent to it all the same"
    xdotool key --window "$main_window" alt+F4
    program_status=timeout
    wait_until "the program to end after Alt+F4" program_ended || return 0
    program_status=0
    wait "$program_pid" || program_status=$?
    program_pid=""
}

# Where Windows has the keyboard. With no window manager the X server's focus
# stays on the pointer's window, so only Windows can tell where a key goes.
keyboard_window() {
    if [ -n "${wine_desktop:-}" ]; then
        "$wine_run" --prefix "$WINEPREFIX" explorer "/desktop=$wine_desktop" "$keyboard_program" 2>/dev/null
    else
        "$wine_run" --prefix "$WINEPREFIX" "$keyboard_program" 2>/dev/null
    fi | tr -d '\r'
}
keyboard_on() { keyboard_last=$(keyboard_window); [ "$keyboard_last" = "$1" ]; }
wait_for_keyboard_on() {
    wait_until "Windows to give the keyboard to the window captioned $1" keyboard_on "$1" ||
        { echo "     (the window that has it is captioned '$keyboard_last')"; return 1; }
}

# The pointer on a place of the window. The motion reaches the program
# before any click or key sent after it, so nothing need wait for it here.
point() { xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)); }

# The window's client area as PNG.
window_shot() {
    import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$1"
}

# The colour of a pixel of a window shot, as RRGGBB.
pixel_of() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# How many strongly red pixels lie in a rectangle X Y W H of a window shot.
red_pixels() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- \
        | grep -cE '#(F|E|D)[0-9A-F][0-4][0-9A-F][0-4][0-9A-F]' || true
}

# A message box is captioned with the program's name, "gotario"; xdotool
# matches names without regard to case, so it is any other window of that name.
# A reading cut short tells neither.
box_reading() {
    x_search --onlyvisible --name '^gotario$' && box=$(grep -vx "$main_window" <<<"$x_found" | head -1 || true)
}
box_open() { box_reading && [ -n "$box" ]; }
box_closed() { box_reading && [ -z "$box" ]; }
wait_for_box() { wait_until "a message box to show" box_open; }
wait_box_gone() { wait_until "the message box to close" box_closed; }
