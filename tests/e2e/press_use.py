#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Presses one use of the running program through the accessibility bus, as
a screen reader or a switch device does, and checks that its total and the
tank say so. Prints one ok/FAIL line per check; the status is the failures'.

    press_use.py USE_NAME TOTAL_AFTER TANK_AFTER
e.g. press_use.py "Ducha: usar 65 litros, tecla 2" "Ducha: 65 litros" "Tanque: quedan 585 litros"
"""
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

use, total_after, tank_after = sys.argv[1:4]
failures = 0


def check(what, condition):
    global failures
    print(("ok   - " if condition else "FAIL - ") + what)
    failures += 0 if condition else 1


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def frame_children(seconds=15):
    """The names and objects of the program's window, once it is on the bus."""
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != "gotario":
                continue
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame is not None and frame.get_name() == "Gotario":
                    nodes = [frame.get_child_at_index(k) for k in range(frame.get_child_count())]
                    return {node.get_name(): node for node in nodes if node is not None}
        pump(0.2)
    return {}


names = frame_children()
check("the window Gotario is on the accessibility bus with the use '%s'" % use, use in names)
if use not in names:
    sys.exit(1)
Atspi.Action.do_action(names[use], 0)
end = time.time() + 5
while time.time() < end and not {total_after, tank_after} <= set(frame_children()):
    pump(0.2)
names = frame_children()
check("after the press the total reads '%s'" % total_after, total_after in names)
check("...and the tank '%s'" % tank_after, tank_after in names)
sys.exit(failures)
