#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader meets it: on a virtual X server with a
# session bus and the AT-SPI registry, its accessibility tree read and used
# over the bus (read_tree.py); then the registry restarts, and the program is
# listed again among its applications.
#   atspi_test.sh PATH/TO/gotario PATH/TO/gotario-render
set -euo pipefail
program=$(realpath "$1")
render=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb dbus-run-session xdotool /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "atspi_test: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || { echo "atspi_test: the AT-SPI bindings are not installed (python3-pyatspi)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

source "$(dirname "$(realpath "$0")")/../lib/virtual-display.sh"
start_virtual_display "$work" || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
# No screen reader is said to run, and the accessibility bus starts only
# when the first client asks for it, after the program: the program joins it
# all the same.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE

# The uses the window is to show, from its own table.
QT_QPA_PLATFORM=offscreen "$render" --list-uses >"$work/uses.tsv"

# Debian's own Python, which carries the AT-SPI bindings.
# Inside a session bus of its own: the AT-SPI bus and registry start on demand.
dbus-run-session -- bash -c '
    "$1" >"$2/program.log" 2>&1 &
    app=$!
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "^Gotario$" | head -1)
    if [ -z "$id" ]; then
        echo "FAIL - gave up after 60 seconds waiting for the window Gotario to show; the program said:"
        cat "$2/program.log"
        kill "$app" 2>/dev/null
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$id")"
    status=0
    timeout 60 /usr/bin/python3 "$3/read_tree.py" "$X" "$Y" "$2/uses.tsv" || status=$?
    tests=$3
    listed() { timeout 10 /usr/bin/python3 "$tests/applications.py" | grep -qx "$app"; }
    # The registry of this session bus, by its process id on the accessibility bus.
    address=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
              | sed -E "s/^\(.(.*).,\)$/\1/")
    registry=$(gdbus call --address "$address" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
               --method org.freedesktop.DBus.GetConnectionUnixProcessID org.a11y.atspi.Registry \
               | sed -E "s/.*uint32 ([0-9]+).*/\1/")
    if [ -n "$registry" ] && kill "$registry"; then
        # The next client to ask starts a new registry, which knows no one yet.
        again=no end=$((SECONDS + 20))
        until listed && again=yes; do [ "$SECONDS" -lt "$end" ] || break; sleep 0.2; done
        if [ "$again" = yes ]; then echo "ok   - after the registry restarts, it lists the program again"
        else
            echo "       gave up after 20 seconds waiting for a new registry to list process $app"
            echo "FAIL - after the registry restarts, it lists the program again"; status=1
        fi
    else
        echo "FAIL - the registry of the accessibility bus is found and stopped"; status=1
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    [ "$status" -eq 0 ] || cat "$2/program.log"
    exit "$status"
' atspi "$program" "$work" "$here"
