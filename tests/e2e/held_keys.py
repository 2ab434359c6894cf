#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys held down on a real X server whose keyboard repeats, as a pupil
holds them: each hold acts once. The X server sends a held key's repeats as
a release and a press at the same time. The totals and the tank are read
over the AT-SPI bus, the boxes and full screen from the window system.

    held_keys.py PID WINDOW_ID SCREEN_WIDTH SCREEN_HEIGHT
"""
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, window, screen_w, screen_h = (int(a) for a in sys.argv[1:])
failures = 0
HOLD = 1.5  # seconds: past the server's repeat delay, some twenty repeats


def check(what, condition, detail=""):
    global failures
    print(("ok   - " if condition else "FAIL - ") + what + ("" if condition or not detail else f" ({detail})"))
    if not condition:
        failures += 1
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, what, seconds=10):
    """Polls the condition until it holds, for up to a bound; gives up saying
    what it waited for."""
    end = time.time() + seconds
    while True:
        pump()
        result = condition()
        if result or time.time() >= end:
            break
        time.sleep(0.05)
    if not result:
        print(f"       gave up after {seconds} seconds waiting for {what}")
    return result


def xdotool(*words):
    return subprocess.run(["xdotool", *words], capture_output=True, text=True).stdout


def hold(key):
    xdotool("windowfocus", "--sync", str(window))
    xdotool("keydown", key)
    time.sleep(HOLD)  # the hold itself is what is tested
    xdotool("keyup", key)


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_process_id() == pid:
            return child
    return None


def names():
    """The names of the main window's children: "Inodoro: 6 litros", "Tanque: …"."""
    found = app()
    out = []
    for f in (found.get_child_at_index(i) for i in range(found.get_child_count())) if found else []:
        if f is not None and f.get_role() == Atspi.Role.FRAME:
            out += [c.get_name() or "" for c in (f.get_child_at_index(j) for j in range(f.get_child_count())) if c]
    return out


def total(use):
    for name in names():
        head, _, rest = name.partition(": ")
        if head == use and rest.endswith(" litros") and not rest.startswith("usar"):
            return int(rest.split()[0])
    return None


def focused():
    """The name of the main window's child that has the focus, or None."""
    found = app()
    for f in (found.get_child_at_index(i) for i in range(found.get_child_count())) if found else []:
        if f is not None and f.get_role() == Atspi.Role.FRAME:
            for c in (f.get_child_at_index(j) for j in range(f.get_child_count())):
                if c is not None and c.get_state_set().contains(Atspi.StateType.FOCUSED):
                    return c.get_name()
    return None


def boxes():
    out = xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", "^gotario$").split()
    return [w for w in out if int(w) != window]


def geometry():
    said = xdotool("getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=") for line in said.split() if "=" in line)
    return int(values.get("X", -1)), int(values.get("Y", -1)), int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))


def answer_box():
    if not boxes():
        return False
    box = boxes()[0]
    xdotool("windowfocus", "--sync", box, "key", "Return")
    return wait_for(lambda: not boxes(), "the box to close")


def quiet():
    """Whatever the last key set going has been handled: the tree answers."""
    wait_for(lambda: total("Inodoro") is not None, "the window's totals on the bus")
    # A moment more, to show that no repeat the program took late acts after
    # it: the pause is what shows it.
    time.sleep(0.3)


def run():
    if not wait_for(lambda: total("Inodoro") == 0, "the window's totals on the accessibility bus", 30):
        return
    for key, expected in (("1", 6), ("KP_1", 12)):
        hold(key)
        wait_for(lambda: total("Inodoro") != expected - 6, f"the toilet's total to change after {key} was held")
        quiet()
        check(f"{key} held for {HOLD} s uses the toilet once", total("Inodoro") == expected,
              f"the toilet's total is {total('Inodoro')} liters")
        check("...and opens no box", not boxes())

    hold("i")
    check("I held opens the information box", wait_for(lambda: boxes(), "the information box"))
    quiet()
    check("...once", len(boxes()) == 1, f"{len(boxes())} boxes")
    answer_box()
    quiet()
    check("...and, answered, no other comes after it", not boxes())

    before = geometry()
    hold("F11")
    full = wait_for(lambda: geometry()[2:] == (screen_w, screen_h), "the window to fill the screen")
    quiet()
    check(f"F11 held goes full screen once ({geometry()})", full and geometry()[2:] == (screen_w, screen_h))
    hold("Escape")
    back = wait_for(lambda: geometry()[2:] == before[2:], "the window to come back from full screen")
    check(f"Escape held leaves full screen ({geometry()}, {before} before)", back)

    # Tab brings the focus to Créditos; Space held on it presses it once.
    for _ in range(3):
        if wait_for(lambda: focused() == "Créditos", "the focus on Créditos", 2):
            break
        xdotool("windowfocus", "--sync", str(window), "key", "Tab")
    if not check("Tab brings the focus to Créditos", focused() == "Créditos", f"it is on {focused()!r}"):
        return
    hold("space")
    check("Space held on Créditos opens its box", wait_for(lambda: boxes(), "the credits box"))
    quiet()
    check("...once", len(boxes()) == 1, f"{len(boxes())} boxes")
    answer_box()
    quiet()
    check("...and, answered, no other comes after it", not boxes())
    check("in all, the toilet was used twice", total("Inodoro") == 12, f"{total('Inodoro')} liters")


run()
print(f"{failures} held-key checks failed" if failures else "all held-key checks passed")
sys.exit(1 if failures else 0)
