#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessibility tree as a screen reader does,
over the AT-SPI bus, and checks what a blind pupil is told and can do.

    read_tree.py WINDOW_X WINDOW_Y USES
WINDOW_X and WINDOW_Y are the client area's origin on screen; USES is the
window's list of uses as `gotario-render --list-uses` prints it.
"""
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

failures = 0


def check(what, condition, detail=""):
    global failures
    print(("ok   - " if condition else "FAIL - ") + what + ("" if condition or not detail else f" ({detail})"))
    if not condition:
        failures += 1


def pump(seconds=0.0):
    """Lets events arrive for a while, at least those already come."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.02)


def wait_for(condition, what, seconds=20):
    """Lets events arrive until the condition holds, for up to a bound;
    gives up saying what it waited for."""
    end = time.time() + seconds
    while not condition():
        if time.time() >= end:
            print(f"       gave up after {seconds} seconds waiting for {what}")
            return False
        pump(0.05)
    return True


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
    """The role by its value: its name differs between versions of AT-SPI."""
    return node.get_role()


window_x, window_y = int(sys.argv[1]), int(sys.argv[2])
# Each use: its short name, its name in the table of totals, its liters and
# its hotspot's box, in the order of the table, which is the order of its keys.
uses = []
with open(sys.argv[3], encoding="utf-8") as listing:
    for line in listing:
        use, name, liters, x, y, w, h = line.rstrip("\n").split("\t")
        uses.append((use, name, int(liters), (int(x), int(y), int(w), int(h))))
check("the program lists its uses", len(uses) > 0)


def button_name(index):
    _, name, liters, _ = uses[index]
    return f"{name}: usar {liters} {'litro' if liters == 1 else 'litros'}" \
        + (f", tecla {index + 1}" if index < 9 else "")


button_of = {use: button_name(i) for i, (use, _, _, _) in enumerate(uses)}
# On a loaded machine the program may take longer than the bindings' default
# of 0.8 s to answer a call; not answering within 10 s is a failure.
Atspi.set_timeout(10000, 15000)
app = find_app("gotario")
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)
frames = [c for c in children(app) if role(c) == Atspi.Role.FRAME]
check("its window is a frame named Gotario", [f.get_name() for f in frames] == ["Gotario"])
frame = frames[0]

IMAGE, LABEL, BUTTON, HEADING = Atspi.Role.IMAGE, Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON, Atspi.Role.HEADING
expected = [
    ("Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto", IMAGE),
    ("Tanque: quedan 650 litros", LABEL), ("Reiniciar", BUTTON),
    ("Dibujo del tanque de agua de la casa", IMAGE),
    ("Concientización sobre el consumo del agua.", HEADING),
    ("Información, tecla I", BUTTON), ("Créditos", BUTTON),
]
for i, (_, name, _, _) in enumerate(uses):
    expected += [(f"{name}: 0 litros", LABEL), (button_name(i), BUTTON)]
names = {c.get_name(): c for c in children(frame)}
for name, wanted in expected:
    node = names.get(name)
    check(f"'{name}' is there as {wanted.value_nick}", node is not None and role(node) == wanted)

check("a row of the table is read once, by its total", not any(name in names for _, name, _, _ in uses))
notifications = [c for c in children(frame) if role(c) == Atspi.Role.NOTIFICATION]
# The opening help may still show on it, for the few seconds a notification lasts.
wait_for(lambda: not notifications or not notifications[0].get_state_set().contains(Atspi.StateType.SHOWING),
         "the opening help's notification to hide", 15)
check("the window has one notification, not showing",
      len(notifications) == 1 and not notifications[0].get_state_set().contains(Atspi.StateType.SHOWING))

# The hotspots stand where the pointer finds them.
hotspots = {button_of[use]: box for use, _, _, box in uses}
for name, (x, y, w, h) in hotspots.items():
    node = names.get(name)
    if node is None:
        continue
    e = node.get_extents(Atspi.CoordType.SCREEN)
    check(f"'{name}' lies at {x}, {y}, {w} x {h} in the window",
          (e.x - window_x, e.y - window_y, e.width, e.height) == (x, y, w, h))

# A press on the shower: its total and the tank change, and say so.
events = []


told = []


def on_event(event):
    """What the program tells, whichever way its Qt tells it: as the
    notification shows, or as an announcement of its own."""
    source = event.source
    if event.type.startswith("object:announcement"):
        told.append(event.any_data)
        return
    if event.type.startswith("object:state-changed:showing") and source is not None \
            and source.get_role() == Atspi.Role.NOTIFICATION:
        if event.detail1:
            told.append(source.get_name())
        return
    events.append((event.type, source.get_name() if source else ""))


listener = Atspi.EventListener.new(on_event)
listener.register("object:property-change:accessible-name")
listener.register("object:property-change:accessible-value")
listener.register("object:value-changed")
listener.register("object:state-changed:showing")
listener.register("object:announcement")
LISTENED = {"object:property-change:accessible-name", "object:property-change:accessible-value",
            "object:value-changed", "object:state-changed:showing", "object:announcement"}


def spelled(event):
    """An event's name as the registry spells it, "Object:PropertyChange:AccessibleName",
    and as its listeners do, "object:property-change:accessible-name", alike."""
    return event.lower().replace("-", "").rstrip(":")


def registry_events():
    """The events the accessibility bus's registry knows listeners for."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    try:
        listeners = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                                  "GetRegisteredEvents", None, GLib.VariantType("(a(ss))"),
                                  Gio.DBusCallFlags.NONE, 5000).unpack()[0]
    finally:
        bus.close_sync()
    return {spelled(event) for _, event in listeners}


# The program sends only the events someone listens for, which it learns
# from the registry's signal. Once the registry lists these listeners it has
# sent that signal, and the program has taken it by the time it answers a
# call made after.
wait_for(lambda: {spelled(event) for event in LISTENED} <= registry_events(),
         "the registry to list this test's listeners")
frame.get_extents(Atspi.CoordType.SCREEN)
pump()
events.clear()
ducha = names[button_of["ducha"]]
Atspi.Action.do_action(ducha, 0)


def shower_told():
    return {("object:property-change:accessible-name", "Ducha: 65 litros"),
            ("object:property-change:accessible-name", "Tanque: quedan 585 litros")} <= set(events) \
        and any(kind in ("object:value-changed", "object:property-change:accessible-value")
                and s == "Tanque: quedan 585 litros" for kind, s in events) and told


wait_for(shower_told, "the shower's press told: its total's and the tank's names and the tank's value, "
         "and the notification")
# Nothing else is to change, nor be told twice: a moment for it to come, were it to.
pump(0.5)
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
check("...and for nothing else but the notification",
      changed <= {"Ducha: 65 litros", "Tanque: quedan 585 litros", "Ducha: 65 litros. Quedan 585 litros."})
check("the notification told the new total and the liters left",
      told == ["Ducha: 65 litros. Quedan 585 litros."], f"{told}")

# A press the tank cannot supply is refused with an alert.
auto = names[button_of["auto"]]
told.clear()
for press in (1, 2):
    Atspi.Action.do_action(auto, 0)
    wait_for(lambda: len(told) >= press, f"car {press} to be told")
Atspi.Action.do_action(auto, 0)


def alerts():
    return [c for c in children(app) if role(c) == Atspi.Role.ALERT]


wait_for(alerts, "the alert of the refused third car")
# The refusal is not to be told as a use: a moment for it to come, were it to.
pump(0.5)
check("two cars are told, the refused third is not",
      told == ["Auto: 200 litros. Quedan 385 litros.", "Auto: 400 litros. Quedan 185 litros."], f"{told}")
alert = next(iter(alerts()), None)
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
    ok = [c for c in children(alert) if role(c) == Atspi.Role.PUSH_BUTTON]
    if ok:
        Atspi.Action.do_action(ok[0], 0)
        wait_for(lambda: not alerts(), "the alert to close")

# A restart tells the tank full again.
told.clear()
Atspi.Action.do_action(names["Reiniciar"], 0)
wait_for(lambda: told, "the restart to be told")
# Told once: a moment for a second telling to come, were it to.
pump(0.5)
check("a restart is told: the tank full, every total at 0",
      told == ["Tanque lleno: quedan 650 litros. Todos los totales en 0 litros."], f"{told}")

print(f"{failures} accessibility checks failed" if failures else "all accessibility checks passed")
sys.exit(1 if failures else 0)
