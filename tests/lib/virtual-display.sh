# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that need an X server of their own.
#
# start_virtual_display WORKDIR: starts Xvfb on a display it picks itself
# (so that it never drives another test's server), waits until it is ready,
# exports DISPLAY and sets xvfb_pid; fails with a sentence when it does not
# start. -noreset keeps the pointer and the resources xrdb sets when the last
# client leaves.
start_virtual_display() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    if [ ! -s "$work/display" ]; then
        echo "The virtual X server did not start:"
        cat "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(head -1 "$work/display")"
}
