#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessibility tree as a screen reader does,
over the AT-SPI bus, and checks what a blind pupil is told and can do.

    read_tree.py WINDOW_X WINDOW_Y     (the client area's origin on screen)
"""
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = 0


def check(what, condition):
    global failures
    print(("ok   - " if condition else "FAIL - ") + what)
    if not condition:
        failures += 1


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find_app(name, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        pump(0.2)
    return None


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def by_name(node, name):
    for child in children(node):
        if child.get_name() == name:
            return child
    return None


def role(node):
    return node.get_role_name()


window_x, window_y = int(sys.argv[1]), int(sys.argv[2])
app = find_app("gotario")
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)
frames = [c for c in children(app) if role(c) == "frame"]
check("its window is a frame named Gotario", [f.get_name() for f in frames] == ["Gotario"])
frame = frames[0]

expected = [
    ("Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto", "image"),
    ("Inodoro", "label"), ("Inodoro: 0 litros", "label"), ("Ducha: 0 litros", "label"),
    ("Ducha: usar 65 litros", "push button"), ("Inodoro: usar 6 litros", "push button"),
    ("Patio: usar 100 litros", "push button"), ("Auto: usar 200 litros", "push button"),
    ("Lavarropa: usar 75 litros", "push button"), ("Lavamanos: usar 30 litros", "push button"),
    ("Cocina: usar 30 litros", "push button"),
    ("Tanque: quedan 650 litros", "progress bar"), ("Reiniciar", "push button"),
    ("Dibujo del tanque de agua de la casa", "image"),
    ("Concientización sobre el consumo del agua", "heading"),
    ("Información", "push button"), ("Créditos", "push button"),
]
names = {c.get_name(): c for c in children(frame)}
for name, wanted in expected:
    node = names.get(name)
    check(f"'{name}' is there as {wanted}", node is not None and role(node) == wanted)

# The hotspots stand where the pointer finds them.
hotspots = {
    "Ducha: usar 65 litros": (456, 432, 77, 24), "Inodoro: usar 6 litros": (552, 480, 77, 24),
    "Patio: usar 100 litros": (69, 416, 189, 24), "Lavarropa: usar 75 litros": (360, 280, 112, 24),
    "Lavamanos: usar 30 litros": (392, 424, 77, 24), "Auto: usar 200 litros": (872, 464, 231, 24),
    "Cocina: usar 30 litros": (472, 240, 105, 24),
}
for name, (x, y, w, h) in hotspots.items():
    node = names.get(name)
    if node is None:
        continue
    e = node.get_extents(Atspi.CoordType.SCREEN)
    check(f"'{name}' lies at {x}, {y}, {w} x {h} in the window",
          (e.x - window_x, e.y - window_y, e.width, e.height) == (x, y, w, h))
    check(f"'{name}' names its key", node.get_description().startswith("tecla "))

# A press on the shower: its total and the tank change, and say so.
events = []


def on_event(event):
    events.append((event.type, event.source.get_name() if event.source else ""))


listener = Atspi.EventListener.new(on_event)
listener.register("object:property-change:accessible-name")
listener.register("object:property-change:accessible-value")
listener.register("object:value-changed")
pump(0.5)
events.clear()
ducha = names["Ducha: usar 65 litros"]
Atspi.Action.do_action(ducha, 0)
pump(1.5)
names = {c.get_name(): c for c in children(frame)}
check("after a press the shower's total reads 65", "Ducha: 65 litros" in names)
tank = names.get("Tanque: quedan 585 litros")
check("...and the tank 585 of 650", tank is not None and Atspi.Value.get_current_value(tank) == 585
      and Atspi.Value.get_maximum_value(tank) == 650)
changed = {source for kind, source in events}
check("a name change came for the total, name and value changes for the tank",
      {("object:property-change:accessible-name", "Ducha: 65 litros"),
       ("object:property-change:accessible-name", "Tanque: quedan 585 litros")} <= set(events)
      and any(kind in ("object:value-changed", "object:property-change:accessible-value")
              and s == "Tanque: quedan 585 litros" for kind, s in events))
check("...and for nothing else", changed <= {"Ducha: 65 litros", "Tanque: quedan 585 litros"})

# A press the tank cannot supply is refused with an alert.
auto = names["Auto: usar 200 litros"]
for _ in range(3):
    Atspi.Action.do_action(auto, 0)
    pump(0.6)
alert = None
for _ in range(50):
    alerts = [c for c in children(app) if role(c) == "alert"]
    if alerts:
        alert = alerts[0]
        break
    pump(0.1)
check("a refused press brings up an alert", alert is not None)
if alert is not None:
    texts = []

    def walk(node, depth=0):
        for c in children(node):
            texts.append(c.get_name())
            if depth < 3:
                walk(c, depth + 1)
    walk(alert)
    check("...that says No hay agua suficiente", "No hay agua suficiente" in texts)
    ok = [c for c in children(alert) if role(c) == "push button"]
    if ok:
        Atspi.Action.do_action(ok[0], 0)
        pump(0.5)

print(f"{failures} accessibility checks failed" if failures else "all accessibility checks passed")
sys.exit(1 if failures else 0)
