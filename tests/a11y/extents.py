#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a screen reader or a magnifier is told each part of the window lies,
over the AT-SPI bus, against where it is drawn: the client area's origin on
the screen plus the part's designed rectangle at the window's scale, all in
the screen's own pixels. A magnifier that follows the focus goes there.

    extents.py PID CLIENT_X CLIENT_Y CLIENT_WIDTH PARTS WHERE
PARTS is a file of lines NAME TAB X TAB Y TAB W TAB H: the accessible name
(a use's own) and the designed (logical) rectangle.
"""
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DESIGNED_WIDTH = 1169
pid, client_x, client_y, client_w = (int(a) for a in sys.argv[1:5])
parts_file, where = sys.argv[5], sys.argv[6]
failures = 0
scale = client_w / DESIGNED_WIDTH


def children():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        for frame in (app.get_child_at_index(j) for j in range(app.get_child_count())):
            if frame is not None and frame.get_role() == Atspi.Role.FRAME:
                return [c for c in (frame.get_child_at_index(k) for k in range(frame.get_child_count())) if c]
    return []


def extents_by_name():
    """Each part's extent by its name; a use by the name its button starts
    with ("Ducha: usar 65 litros, tecla 2" for "Ducha")."""
    out = {}
    for c in children():
        e = Atspi.Component.get_extents(c, Atspi.CoordType.SCREEN)
        name = c.get_name() or ""
        if c.get_role() == Atspi.Role.PUSH_BUTTON and ": usar " in name:
            name = name.split(": usar ")[0]
        out.setdefault(name, (e.x, e.y, e.width, e.height))
    return out


parts = []
with open(parts_file, encoding="utf-8") as f:
    for line in f:
        name, x, y, w, h = line.rstrip("\n").split("\t")
        parts.append((name, int(x), int(y), int(w), int(h)))

end = time.time() + 20
found = {}
while time.time() < end:
    GLib.MainContext.default().iteration(False)
    found = extents_by_name()
    if all(p[0] in found for p in parts):
        break
    time.sleep(0.1)
for name, x, y, w, h in parts:
    drawn = (round(client_x + x * scale), round(client_y + y * scale), round(w * scale), round(h * scale))
    told = found.get(name)
    # A rectangle drawn at a fractional scale covers every pixel it touches:
    # its edges may lie a pixel either way.
    ok = told is not None and all(abs(a - b) <= 2 for a, b in zip(told, drawn))
    print(("ok   - " if ok else "FAIL - ") + f"{where}: {name} is told at {told}, drawn at {drawn}"
          + ("" if told is not None else " (gave up after 20 seconds waiting for it on the bus)"))
    failures += not ok
sys.exit(1 if failures else 0)
