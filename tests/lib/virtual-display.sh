# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that need an X server of their own.
#
# start_virtual_display WORKDIR [SCREEN]: starts Xvfb with one screen of
# SCREEN (WIDTHxHEIGHTxDEPTH, 1600x1000x24 unless told), exports DISPLAY and
# sets xvfb_pid. With -displayfd the server takes a display number that no other
# server holds and writes it once it accepts clients, so a test never drives
# someone else's server; -noreset keeps the pointer and the resources xrdb
# sets when the last client leaves. When the server does not start, it says
# why, shows the server's output and fails.
start_virtual_display() {
    local work=$1 screen=${2:-1600x1000x24} display="" why="it gave no display number within 10 seconds"
    Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        grep -qx '[0-9]\+' "$work/display" 2>/dev/null && { display=$(cat "$work/display"); break; }
        kill -0 "$xvfb_pid" 2>/dev/null || { why="it ended before it gave a display number"; break; }
        sleep 0.1
    done
    if [ -z "$display" ]; then
        echo "The virtual X server (Xvfb) did not start: $why. Its output:"
        cat "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=":$display"
}
