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
#   captioned "Gotario" and sets main_window, win_x, win_y, win_w, win_h.
# close_wine_program: Alt+F4 on the window; sets program_status.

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
    timeout 30 wineserver -w
}

start_wine_program() {
    "$wine_run" --prefix "$WINEPREFIX" "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
    main_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1 || true)
    [ -n "$main_window" ] || { echo "No window captioned Gotario appeared within 60 seconds:"; cat "$work/program.log"; return 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

close_wine_program() {
    xdotool windowfocus --sync "$main_window" 2>/dev/null || true
    xdotool key --window "$main_window" alt+F4
    program_status=timeout
    for _ in $(seq 200); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            program_status=0
            wait "$program_pid" || program_status=$?
            program_pid=""
            return 0
        fi
        sleep 0.1
    done
}

point() { xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)); sleep 0.3; }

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
message_box() {
    xdotool search --onlyvisible --name '^gotario$' 2>/dev/null | grep -vx "$main_window" | head -1 || true
}

wait_for_box() {
    for _ in $(seq 100); do [ -n "$(message_box)" ] && return 0; sleep 0.1; done
    return 1
}

wait_box_gone() {
    for _ in $(seq 100); do [ -z "$(message_box)" ] && return 0; sleep 0.1; done
    return 1
}
