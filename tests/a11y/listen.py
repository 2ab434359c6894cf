#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens to the program through the desktop's screen reader, Orca, as a
blind pupil would: starts a window manager and the program inside the
running session bus, then Orca, drives it with real keys and reads what Orca
said from the lines its debug log writes for every utterance.

    listen.py PATH/TO/gotario WORKDIR PREFSDIR [LANGUAGE]

LANGUAGE (es, the default, or en) is the language the program is started
in, through LANGUAGE; what Orca must say is that language's.

Every wait is bounded but generous, so that a busy machine makes the test
slower, never wrong; the delays measured are printed, not checked.
"""
import os
import re
import signal
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

program, work, prefs = sys.argv[1], sys.argv[2], sys.argv[3]
language = sys.argv[4] if len(sys.argv) > 4 else "es"
# What the program says, in each language it is heard in.
WORDS = {
    "es": {
        "use button": r"(.+): usar \d+ litros?, tecla (\d+)",
        "keys": "teclas del 1 al {}", "information key": "tecla I", "restart": "Reiniciar", "credits": "Créditos",
        "shower": "Ducha: 65 litros. Quedan 585 litros.", "car": "Auto: 200 litros. Quedan 385 litros.",
        "second car": "Auto: 400 litros. Quedan 185 litros.", "refusal": "No hay agua suficiente",
        "ok": "Aceptar", "shower row": "Ducha: 65 litros", "shower name": "Ducha", "tank": "quedan 185 litros",
        "title and information": "del agua. Información", "use": ": usar ", "key": ", tecla ",
        "full tank": "Tanque lleno: quedan 650 litros", "percent": "por ciento",
    },
    "en": {
        "use button": r"(.+): use \d+ liters?, key (\d+)",
        "keys": "keys 1 to {}", "information key": "I key", "restart": "Restart", "credits": "Credits",
        "shower": "Shower: 65 liters. 585 liters left.", "car": "Car: 200 liters. 385 liters left.",
        "second car": "Car: 400 liters. 185 liters left.", "refusal": "There is not enough water",
        "ok": "OK", "shower row": "Shower: 65 liters", "shower name": "Shower", "tank": "185 liters left",
        "title and information": "we use. Information", "use": ": use ", "key": ", key ",
        "full tank": "Tank full: 650 liters left", "percent": "percent",
    },
}[language]
log_path = os.path.join(work, "screen-reader.log")
SAID = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?:\s*\[?\{|\s*voice=|$)")
failures = 0
children = []


def check(what, condition, detail=""):
    global failures
    print(("ok   - " if condition else "FAIL - ") + what + ("" if condition or not detail else f" ({detail})"))
    if not condition:
        failures += 1
    return condition


def utterances():
    """Everything said so far, as (seconds of the day, text)."""
    said = []
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            for line in log:
                m = SAID.match(line)
                if m:
                    said.append((int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3]), m[4]))
    except FileNotFoundError:
        pass
    return said


def log_has(text):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return any(text in line for line in log)
    except FileNotFoundError:
        return False


def wait_for(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return condition()


def said_since(mark):
    return [text for _, text in utterances()[mark:]]


def heard(mark, pattern):
    """The first utterance after `mark` that holds `pattern`, or None."""
    for when, text in utterances()[mark:]:
        if pattern in text:
            return when, text
    return None


def wait_said(mark, pattern, seconds=30):
    """The first utterance after `mark` that holds `pattern`, waited for, or None."""
    return wait_for(lambda: heard(mark, pattern), seconds)


def log_size():
    try:
        return os.path.getsize(log_path)
    except FileNotFoundError:
        return 0


def log_since(offset):
    """What Orca's log has written since its byte `offset`."""
    try:
        with open(log_path, "rb") as log:
            log.seek(offset)
            return log.read().decode("utf-8", errors="replace")
    except FileNotFoundError:
        return ""


# Orca writes lines for every event it takes, a few tenths of a second apart
# at most even on a busy machine; a second of silence is Orca done with what
# it was told, and waiting for it where a key is to follow keeps the key from
# landing while Orca still reads the events before it.
QUIET = 1.0


def wait_quiet(seconds=30, quiet=QUIET):
    """Whether Orca's log stops growing for `quiet` seconds within `seconds`."""
    end = time.time() + seconds
    size, since = log_size(), time.time()
    while time.time() < end:
        time.sleep(0.05)
        grown = log_size()
        if grown != size:
            size, since = grown, time.time()
        elif time.time() - since >= quiet:
            return True
    return False


def settle(after, mark, seconds=30):
    """Checks that Orca falls quiet after `after` (before the next key)."""
    return check(f"Orca falls quiet after {after}", wait_quiet(seconds),
                 f"its log still grew {seconds} s later; it said {said_since(mark)}")


def key_done(offset, name, command=False):
    """Whether Orca has done with the key `name` since the log's byte `offset`:
    its release taken, and every press it began to act on acted on to the end;
    a `command` (a key of Orca's own) acted on at least once. Orca marks the
    start and the end of each with a line of its own: "vvvvv PROCESS
    ATSPI_KEY_RELEASED_EVENT: 'KP_Home' (79) vvvvv" and its "^^^^^" twin; a
    press it acts on as CONSUME."""
    text = log_since(offset)
    quoted = re.escape(f"'{name}'")
    begun = len(re.findall(rf"^vvvvv (?:PROCESS|CONSUME) ATSPI_KEY_\w+_EVENT: {quoted}", text, re.M))
    ended = len(re.findall(rf"^\^\^\^\^\^ (?:PROCESS|CONSUME) ATSPI_KEY_\w+_EVENT: {quoted}", text, re.M))
    released = re.search(rf"^\^\^\^\^\^ PROCESS ATSPI_KEY_RELEASED_EVENT: {quoted}", text, re.M)
    acted = re.search(rf"^\^\^\^\^\^ CONSUME ATSPI_KEY_PRESSED_EVENT: {quoted}", text, re.M) is not None
    return released is not None and (acted or not command) and begun == ended


# The line Orca's log writes as it moves its locus of focus: "ORCA: Changing
# locusOfFocus from [frame | Gotario] to [push button | Reiniciar]. Notify:
# True" (Orca 43), "FOCUS MANAGER: Changing locus of focus from [frame:
# 'Gotario'] to [button: 'Reiniciar']. Notify: False" (Orca 48).
LOCUS = re.compile(r"Changing locus ?of ?focus from .* to \[(.*)\]\. Notify", re.I)


def orca_locus(offset):
    """What Orca last took as its locus of focus since the log's byte
    `offset`, as its log names it ("button: 'Reiniciar'"), or None."""
    moves = LOCUS.findall(log_since(offset))
    return moves[-1] if moves else None


def now_of_day():
    t = time.localtime()
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + (time.time() % 1)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def start(name, argv, **kwargs):
    out = open(os.path.join(work, name + ".out"), "w")
    process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, **kwargs)
    children.append(process)
    return process


def speech_dispatcher_pid():
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(path) as f:
            return int(f.read().strip())
    except (OSError, ValueError):
        return None


def stop_all():
    for process in reversed(children):
        if process.poll() is None:
            process.terminate()
    for process in reversed(children):
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    # Orca starts speech-dispatcher, which outlives the session bus.
    pid = speech_dispatcher_pid()
    if pid:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def use_key(mark_text, key_name, expected, seconds=30, once=True):
    """Presses a key and waits for Orca to say `expected`; prints how long it
    took. With `once`, checks too that it is not said again a moment later."""
    mark = len(utterances())
    pressed = now_of_day()
    key(key_name)
    said = wait_said(mark, expected, seconds)
    if check(f"after {mark_text} Orca says '{expected}'", said is not None, f"it said {said_since(mark)}"):
        print(f"       said {said[0] - pressed:.2f} s after the key")
        if once:
            # This pause is the check itself: a sentence told twice (a
            # notification's showing and its name change both spoken, say)
            # comes a moment after the first, and there is no event to
            # wait for that says it will not come.
            time.sleep(1.5)
            times = sum(expected in text for text in said_since(mark))
            check("...once", times == 1, f"it said it {times} times: {said_since(mark)}")
    return mark


def flat_review_lines():
    """Reads the window line by line with Orca's flat review, from the top:
    the lines below the top one, each read once Orca has done with the key
    before it, and why the reading stopped before the last line, or None."""
    mark = len(utterances())
    offset = log_size()
    subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Home", "keyup", "Insert"], check=True)
    if not wait_for(lambda: key_done(offset, "KP_Home", command=True) and key_done(offset, "Insert"), 15):
        return [], f"Orca had not done with Insert+KP_Home (the top line) 15 s later; it said {said_since(mark)}"
    if len(utterances()) == mark:
        return [], "Orca said nothing for Insert+KP_Home (the top line)"
    lines = []
    for _ in range(30):
        mark = len(utterances())
        offset = log_size()
        key("KP_Page_Up")
        if not wait_for(lambda: key_done(offset, "KP_Page_Up", command=True), 15):
            return lines, f"Orca had not done with KP_Page_Up (the next line) 15 s later; it said {said_since(mark)}"
        said = said_since(mark)
        if not said:
            return lines, "Orca said nothing for KP_Page_Up (the next line)"
        lines.extend(said)
        if any(WORDS["credits"] in line for line in said):
            return lines, None
    return lines, f"30 lines and no '{WORDS['credits']}'"


def on_accessibility_bus(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return True
    return False


def window_children(pid):
    """The accessible children of the program's windows, read over the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        for frame in (app.get_child_at_index(j) for j in range(app.get_child_count())):
            for c in (frame.get_child_at_index(k) for k in range(frame.get_child_count())):
                if c is not None:
                    yield c


def uses_named(pid):
    """The names the program's window gives its uses, in the order of its keys,
    read from its buttons over the bus: "Ducha: usar 65 litros, tecla 2" gives
    "Ducha" for the key 2."""
    keyed = {}
    for c in window_children(pid):
        named = re.fullmatch(WORDS["use button"], c.get_name() or "")
        if named and c.get_role() == Atspi.Role.PUSH_BUTTON:
            keyed[int(named[2])] = named[1]
    return [keyed[k] for k in sorted(keyed)]


def focused_name(pid):
    """The name of the program's window's child that has the focus, as the
    bus tells it, or None."""
    for c in window_children(pid):
        if c.get_state_set().contains(Atspi.StateType.FOCUSED):
            return c.get_name()
    return None


def focused_in_box(pid, name):
    """Whether the bus tells the focus on a button called `name` in a box (an
    alert or a dialog) of the program: where the box's button row keeps it,
    below the box."""
    def focused_below(node, depth):
        for child in (node.get_child_at_index(k) for k in range(node.get_child_count())):
            if child is None:
                continue
            if (child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name() == name
                    and child.get_state_set().contains(Atspi.StateType.FOCUSED)):
                return True
            if depth > 1 and focused_below(child, depth - 1):
                return True
        return False
    desktop = Atspi.get_desktop(0)
    try:
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != pid:
                continue
            for box in (app.get_child_at_index(j) for j in range(app.get_child_count())):
                if box is not None and box.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG) \
                        and focused_below(box, 3):
                    return True
    except GLib.Error:
        # The box went while it was read.
        pass
    return False


def window_manager_ready():
    """Whether the window manager has taken the screen (its check window is set)."""
    said = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
    return "window id" in said


def run():
    start("openbox", ["openbox"])
    # A window mapped while the window manager still starts may be left unmanaged.
    if not check("the window manager starts", wait_for(window_manager_ready, 30)):
        return
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", LANGUAGE=language)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    # The program first, the screen reader second, as a pupil who turns the
    # screen reader on once the window is open: the program must join the
    # accessibility bus when it comes, not only when it was there at start.
    started = start("program", [program], env=env)

    def window_shown():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Gotario$"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    if not check("the program's window opens", wait_for(lambda: started.poll() is None and window_shown(), 60),
                 f"the program {'ended with ' + str(started.returncode) if started.poll() is not None else 'runs'}"):
        return
    # Open means shown with its focus given. A screen reader that starts
    # asks the active window for its focus once: started while the window
    # still had none, Orca 48 told the frame alone, and the focus, given
    # before it listened, never. Asking the bus for the focus brings the
    # accessibility bus up, a moment before the screen reader would: the
    # program still joins a bus that came after it.
    shown = time.time()
    if not check(f"the window has the focus on '{WORDS['restart']}' before the screen reader starts",
                 wait_for(lambda: focused_name(started.pid) == WORDS["restart"], 30),
                 f"the bus tells the focus on {focused_name(started.pid)!r} after 30 s"):
        return
    print(f"       the bus told the focus {time.time() - shown:.2f} s after the window showed")
    opening = len(utterances())
    start("screen-reader", ["orca", "-u", prefs, f"--debug-file={log_path}"])
    # Its first start builds GStreamer's plug-in registry: slow. The last
    # line of its start differs between versions: "Startup complete" until
    # Orca 46, then the start of its event loop.
    if not check("the screen reader starts",
                 wait_for(lambda: log_has("Startup complete") or log_has("Starting Atspi main event loop"), 180)):
        return
    if not check("the program reaches the accessibility bus", wait_for(lambda: on_accessibility_bus(started.pid), 20)):
        return

    # Orca, coming to a window already open, tells the window and its focus;
    # the opening's sentence on the keys was said before it listened.
    names = wait_for(lambda: uses_named(started.pid), 20) or []
    check("the window names its uses, each with its key", len(names) > 0)
    told = wait_for(lambda: heard(opening, "Gotario") and heard(opening, WORDS["restart"]), 60)
    check("Orca tells the window and its focus", told, f"it said {said_since(opening)}")
    settle("the window", opening)

    use_key("key 2", "2", WORDS["shower"])
    use_key("a car", "4", WORDS["car"])
    use_key("a second car", "4", WORDS["second car"])
    # The alert's text may be read as its title and again as its label.
    refusal = use_key("a third car", "4", WORDS["refusal"], once=False)
    # The box takes the focus; its button (Aceptar) closes it, and the window
    # has it back. Return is pressed once the box has the focus and Orca has
    # told it: sooner, it would press the window's button.
    boxed = wait_for(lambda: heard(refusal, WORDS["ok"]) and focused_in_box(started.pid, WORDS["ok"]), 15)
    check(f"the box takes the focus on its button and Orca tells it, '{WORDS['ok']}'", boxed,
          f"it said {said_since(refusal)}; the bus tells the focus "
          f"{'on' if focused_in_box(started.pid, WORDS['ok']) else 'not on'} the box's button")
    settle("the box", refusal)
    back = len(utterances())
    back_offset = log_size()
    key("Return")
    # Orca 48 may take the Return after the program has closed the box with
    # it: taking the key, it looks for the active window itself, finds the
    # window with its locus still on the box's button, and tells the window;
    # it then moves its locus to the window's focused button without a word,
    # and the window's activation and the button's focus that come next are
    # of what it already has. The window told, and the button Orca's locus as
    # it is the bus's focus, is then all Orca 48 says of the box closing.
    def told_again():
        if heard(back, WORDS["restart"]):
            return True
        locus = orca_locus(back_offset)
        return (heard(back, "Gotario") is not None and locus is not None and "button" in locus
                and WORDS["restart"] in locus and focused_name(started.pid) == WORDS["restart"])
    check("the box closes and the window's focus is told again", wait_for(told_again, 30),
          f"it said {said_since(back)}; Orca's locus is {orca_locus(back_offset)!r}; "
          f"the bus tells the focus on {focused_name(started.pid)!r}")
    settle("the box closes", back)
    print(f"       told {'the button' if heard(back, WORDS['restart']) else 'the window, the button its locus'}: "
          f"{said_since(back)}")

    lines, stopped = flat_review_lines()
    print("       flat review: " + " | ".join(lines))
    check(f"flat review reads the window down to its last line, '{WORDS['credits']}'", stopped is None, stopped)
    shower = WORDS["shower name"]
    rows = [line for line in lines if shower + ":" in line and WORDS["use"] not in line]
    check(f"flat review reads the shower's row once, '{WORDS['shower row']}'",
          len(rows) == 1 and rows[0].count(shower) == 1 and WORDS["shower row"] in rows[0], f"{rows}")
    check("...and the tank in liters", any(WORDS["tank"] in line for line in lines))
    check("...and the title apart from the information button",
          any(WORDS["title and information"] in line for line in lines))
    check("...and each use with its key",
          sum(WORDS["use"] in line and WORDS["key"] in line for line in lines) == len(names))

    # Back to the focused Reiniciar, whose press restores the tank.
    mark = len(utterances())
    offset = log_size()
    key("Escape")
    check("Orca has done with Escape", wait_for(lambda: key_done(offset, "Escape"), 15),
          f"its log tells no end of the key 15 s later; it said {said_since(mark)}")
    settle("Escape", mark)
    use_key("a restart", "space", WORDS["full tank"])

    everything = [text for _, text in utterances()]
    check("the tank is never told as a percentage",
          not any("percent" in text or WORDS["percent"] in text for text in everything))


try:
    run()
finally:
    stop_all()
if failures:
    print(f"Orca's debug log: {log_path}")
print(f"{failures} screen-reader checks failed" if failures else "all screen-reader checks passed")
sys.exit(1 if failures else 0)
