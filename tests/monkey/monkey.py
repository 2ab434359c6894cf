#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""A seeded monkey: random real pointer and key events on the running program
(moves, clicks, double-clicks, other buttons, Tab, Return, Space, Escape,
digits and letters, the message boxes included), in batches. After every
batch it checks that the program is alive, that at most one box is open and,
reading the program's state from its accessibility tree and its gauge from
the screen, that the totals add up to 650 minus the liters left, that
each total is a multiple of its use's liters and that the gauge is as high
as the liters drawn make it. Before it reads, it waits until the program
has handled the batch (settle). A failure names its seed and event index.
With MONKEY_MEMORY naming a file, each batch adds a line to it: the events
so far and the program's resident memory in kB.

    monkey.py PID WINDOW_ID WINDOW_X WINDOW_Y SEED EVENTS
"""
import ctypes
import ctypes.util
import os
import random
import re
import select
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CAPACITY = 650
GAUGE_SPAN = 84
LITERS = {}  # each use's liters, by the name the table of totals gives it: read from the window
BATCH = 40
ANSWER_SECONDS = 10  # the longest the program may take to handle a batch, or to draw it
KEYS = ["Tab", "Return", "space", "Escape"] + [str(d) for d in range(10)] + ["KP_1", "KP_4", "KP_7"] \
    + list("aeiIoqxz")

pid, window, wx, wy, seed, count = (int(a) for a in sys.argv[1:])
rng = random.Random(seed)


def fail(index, what):
    print(f"FAIL at event {index} of seed {seed}: {what}")
    print(f"replay: monkey.sh {seed} {index + 1}")
    sys.exit(1)


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.02)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    # Xlib's XEvent: any event, padded to 24 longs.
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class Pinger:
    """_NET_WM_PING round trips with the program through the X server. Its X
    connection answers a ping as it reaches it, so the answer says that the
    program has taken every event the X server sent it before; and whatever
    it asked of the X server before answering, the server has done."""
    CLIENT_MESSAGE = 33
    STRUCTURE_NOTIFY_MASK = 1 << 17

    def __init__(self, window):
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(XEvent)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11, self.window, self.count = x11, window, 0
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("monkey: cannot open the X display named by DISPLAY")
        # The program answers on the root window, to whoever hears its structure.
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display), self.STRUCTURE_NOTIFY_MASK)
        self.protocols = x11.XInternAtom(self.display, b"WM_PROTOCOLS", False)
        self.ping_atom = x11.XInternAtom(self.display, b"_NET_WM_PING", False)

    def ping(self, seconds):
        """Whether the program answered within the seconds."""
        self.count += 1
        event = XEvent()
        event.client.type = self.CLIENT_MESSAGE
        event.client.window = self.window
        event.client.message_type = self.protocols
        event.client.format = 32
        event.client.data[0] = self.ping_atom
        event.client.data[1] = self.count  # in the timestamp's place: the answer carries it back
        event.client.data[2] = self.window
        self.x11.XSendEvent(self.display, self.window, False, 0, ctypes.byref(event))
        self.x11.XFlush(self.display)
        end = time.time() + seconds
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                if event.type == self.CLIENT_MESSAGE and event.client.message_type == self.protocols \
                        and event.client.data[0] == self.ping_atom and event.client.data[1] == self.count:
                    return True
            left = end - time.time()
            if left <= 0:
                return False
            select.select([self.x11.XConnectionNumber(self.display)], [], [], left)


def alive():
    return subprocess.run(["kill", "-0", str(pid)]).returncode == 0


def settle(app, index):
    """Waits until the program has handled every event sent so far, and its
    accessibility tree has told what they changed. The ping's answer: the
    program has taken the events, to be handled as its event loop next comes
    round. Two calls over the accessibility bus, each answered in a round of
    that loop: the second is answered after the events were handled, and so
    after the changes they told, which are let in before the state is read.
    A second ping: the boxes the events opened are on the X server."""
    for step in ("ping", "bus", "bus", "ping"):
        if step == "ping" and not pinger.ping(ANSWER_SECONDS):
            if not alive():
                fail(index, "the program is gone")
            fail(index, f"the program did not handle its X events within {ANSWER_SECONDS} seconds")
        if step == "bus":
            try:
                frame = next(c for c in children(app) if c.get_role() == Atspi.Role.FRAME)
                frame.get_extents(Atspi.CoordType.SCREEN)
            except GLib.Error as error:
                fail(index, f"the program does not answer the accessibility bus: {error.message}")
            except StopIteration:
                fail(index, "the program's window is no longer on the accessibility bus")
    pump()


def answer(box):
    """Return to a box, as a pupil answers it."""
    try:
        subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Return"], check=False, timeout=10)
    except subprocess.TimeoutExpired:
        pass  # the box went before it took the focus: it is no longer open either way


def find_app():
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        pump(0.1)
    return None


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def boxes():
    """The program's message boxes: its windows captioned with its name, but
    for its main window (xdotool matches names regardless of case)."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^gotario$"],
                         capture_output=True, text=True).stdout.split()
    return [w for w in out if int(w) != window]


def state(app, index):
    """The totals and the liters left, as a screen reader reads them. A
    program that stops answering the bus, or whose window has left it, is a
    failure at this event, not a traceback."""
    try:
        return read_state(app)
    except GLib.Error as error:
        fail(index, f"the program does not answer the accessibility bus: {error.message}")
    except StopIteration:
        fail(index, "the program's window is no longer on the accessibility bus")


def read_state(app):
    frame = next(c for c in children(app) if c.get_role() == Atspi.Role.FRAME)
    totals, left = {}, None
    for c in children(frame):
        # The notification only repeats, for a moment, what the totals and the tank say.
        if c.get_role() == Atspi.Role.NOTIFICATION:
            continue
        name = c.get_name() or ""
        use, _, rest = name.partition(": ")
        if use in LITERS and rest.endswith(" litros") and not rest.startswith("usar"):
            totals[use] = int(rest.split()[0])
        if use == "Tanque":
            left = int(Atspi.Value.get_current_value(c))
    return totals, left


def uses_of(app):
    """The window's uses and their liters, as its buttons name them:
    "Ducha: usar 65 litros, tecla 2"."""
    uses = {}
    for c in (c for f in children(app) if f.get_role() == Atspi.Role.FRAME for c in children(f)):
        named = re.fullmatch(r"(.+): usar (\d+) litros?(, tecla \d+)?", c.get_name() or "")
        if named and c.get_role() == Atspi.Role.PUSH_BUTTON:
            uses[named[1]] = int(named[2])
    return uses


def gauge_rows():
    """The rows of the gauge that show black, read from the screen."""
    shot = subprocess.run(["import", "-window", "root", "-crop", f"1x84+{wx + 988}+{wy + 136}", "+repage",
                           "-depth", "8", "txt:-"], capture_output=True, text=True).stdout
    return sum(1 for line in shot.splitlines()[1:] if "#000000" in line)


def event(index):
    """One random event, as xdotool words."""
    kind = rng.random()
    x = rng.randint(-40, 1169 + 40)
    y = rng.randint(-40, 583 + 40)
    if kind < 0.45:
        return ["mousemove", str(wx + x), str(wy + y)]
    if kind < 0.65:
        return ["mousemove", str(wx + x), str(wy + y), "click", "1"]
    if kind < 0.72:
        return ["mousemove", str(wx + x), str(wy + y), "click", "--repeat", "2", "--delay", "60", "1"]
    if kind < 0.77:
        return ["click", rng.choice(["2", "3", "4", "5"])]
    return ["key", rng.choice(KEYS)]


memory_log = open(os.environ["MONKEY_MEMORY"], "w") if os.environ.get("MONKEY_MEMORY") else None
pinger = Pinger(window)
# A program busy with a batch under a loaded machine may take longer than
# the bindings' default of 0.8 s to answer a call; one that does not answer
# within this is taken to have stopped answering.
Atspi.set_timeout(ANSWER_SECONDS * 1000, 15000)


def log_memory(events):
    """Writes the events so far and the program's resident memory in kB."""
    with open(f"/proc/{pid}/status") as status:
        rss = next(line.split()[1] for line in status if line.startswith("VmRSS:"))
    memory_log.write(f"{events} {rss}\n")
    memory_log.flush()


app = find_app()
if app is None:
    fail(0, "the program is not on the accessibility bus")
for _ in range(50):
    LITERS.update(uses_of(app))
    if LITERS:
        break
    pump(0.1)
if not LITERS:
    fail(0, "the window names no use in its accessibility tree")
index = 0
open_since = None
while index < count:
    words = []
    first = index
    for _ in range(min(BATCH, count - index)):
        words += event(index)
        index += 1
    subprocess.run(["xdotool"] + words, check=False)
    if not alive():
        fail(index - 1, "the program is gone")
    settle(app, index - 1)
    if not alive():
        fail(index - 1, "the program is gone")
    if memory_log:
        log_memory(index)
    open_boxes = boxes()
    if len(open_boxes) > 1:
        names = [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
                 for w in open_boxes]
        fail(index - 1, f"{len(open_boxes)} boxes are open at once: {names}")
    if open_boxes:
        # A box that stays open too long is answered, as a pupil would.
        open_since = open_since if open_since is not None else first
        if index - open_since > 4 * BATCH:
            answer(open_boxes[0])
            settle(app, index - 1)
            open_since = None
        continue  # the window takes no input meanwhile; its state is read once the box is gone
    open_since = None
    totals, left = state(app, index - 1)
    if len(totals) != len(LITERS) or left is None:
        fail(index - 1, f"the tree does not show every total and the tank: {totals}, {left}")
    used = CAPACITY - left
    if sum(totals.values()) != used:
        fail(index - 1, f"the totals {totals} add up to {sum(totals.values())}, but {used} liters were drawn")
    for use, total in totals.items():
        if total % LITERS[use]:
            fail(index - 1, f"{use} shows {total} liters, not a multiple of {LITERS[use]}")
    expected = GAUGE_SPAN * used // CAPACITY
    # The frame that draws the batch reaches the screen after the tree has told it.
    end = time.time() + ANSWER_SECONDS
    while (rows := gauge_rows()) != expected and time.time() < end:
        time.sleep(0.05)
    if rows != expected:
        fail(index - 1, f"the gauge shows {rows} rows for {used} liters drawn, not {expected}")
# The last box is answered, so that the window can be closed.
for _ in range(10):
    open_boxes = boxes()
    if not open_boxes:
        break
    answer(open_boxes[0])
    settle(app, count - 1)
else:
    fail(count - 1, "a message box does not close with Return")
print(f"{count} events of seed {seed}: no fault")
