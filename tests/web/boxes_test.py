#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web version's message boxes in headless Chromium at device scale 2:
Créditos opens its box and Enter closes it, and the shower after it gives the
frame the renderer draws after two showers (total 130, tank 520); the keys 1
to 7 and I do what they do in the window; once 648 liters are drawn the next
use brings up the refusal box, which Enter closes, the totals unchanged.
   boxes_test.py WEB-FOLDER RENDERER OUT-FOLDER"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from shower_test import FRAME_TIMEOUT, MAX_DIFFERENT, SCALE, crop, different_pixels, hotspot, render  # noqa: E402

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window", "TForm1.json")

# The keys of the uses, in the table's order, and their uses for the renderer.
USE_KEYS = [("1", "inodoro"), ("2", "ducha"), ("3", "arbol"), ("4", "auto"), ("5", "lavarropas"),
            ("6", "lavamanos"), ("7", "cocina")]
# After each use once (506 liters): the tree, the basin and the toilet twice
# draw 648 of the tank's 650; the toilet's 6 liters are then refused.
THEN_KEYS = [("3", "arbol"), ("6", "lavamanos"), ("1", "inodoro"), ("1", "inodoro")]
REFUSED_KEY = "1"

# Qt draws each of the program's windows on a canvas of its own in the
# page's screen element: the main window's and, while one is open, a box's.
WINDOWS = ("(() => { const s = document.querySelector('#screen'); if (!s) return [];"
           " const host = [...s.querySelectorAll('*')].find(e => e.shadowRoot);"
           " return [...(host ? host.shadowRoot : s).querySelectorAll('canvas')]"
           " .map(c => c.getBoundingClientRect()).filter(r => r.width > 0 && r.height > 0)"
           " .sort((a, b) => b.width * b.height - a.width * a.height).map(r => [r.x, r.y, r.width, r.height]); })()")


def component(name):
    """A component's box in the form's description, in pixels at zoom 1."""
    with open(FORM) as f:
        for c in json.load(f)["components"]:
            if c["name"] == name:
                return c["left"], c["top"], c["width"], c["height"]
    raise RuntimeError(f"the window describes no component {name!r}")


def mask_prompts(picture, hotspots, out):
    """Blacks out the prompts over the hotspots: the browser draws them wider."""
    draws = []
    for x, y, w, h in hotspots:
        x0, y0, x1, y1 = (round(v * SCALE) for v in (x - 4, y - 4, x + 2 * w, y + h + 4))
        draws += ["-draw", f"rectangle {x0},{y0} {x1},{y1}"]
    subprocess.run(["convert", picture, "-fill", "black", *draws, out], check=True)


def key(browser, text):
    """Presses and releases a key as a keyboard does: a digit, a letter or Enter."""
    if text == "Enter":
        down = dict(key="Enter", code="Enter", windowsVirtualKeyCode=13, text="\r")
    elif text.isdigit():
        down = dict(key=text, code=f"Digit{text}", windowsVirtualKeyCode=ord(text), text=text)
    else:
        down = dict(key=text, code=f"Key{text.upper()}", windowsVirtualKeyCode=ord(text.upper()), text=text)
    browser.command("Input.dispatchKeyEvent", type="keyDown", **down)
    up = {k: v for k, v in down.items() if k != "text"}
    browser.command("Input.dispatchKeyEvent", type="keyUp", **up)


def windows(browser):
    return browser.evaluate(WINDOWS) or []


def wait_windows(browser, count, timeout=10):
    """Waits until the page shows `count` windows; whether it did."""
    shown = devtools.wait_until(lambda: len(windows(browser)), lambda n: n == count, timeout,
                                f"the page to show {count} window(s)")
    return shown == count


def wait_painted(browser, timeout=10):
    """Waits until every window the page shows has painted its frame."""
    devtools.wait_until(lambda: browser.evaluate(devtools.WINDOWS_PAINTED), bool, timeout,
                        "every window of the page painted")


def liters(renderer, use):
    """The liters a use draws, as the renderer lists them."""
    listing = subprocess.run([renderer, "--list-uses"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                             check=True, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split("\t")
        if fields[0] == use:
            return int(fields[2])
    raise RuntimeError(f"the renderer lists no use {use!r}")


# The tank's text for screen readers, which follows each use.
TANK = "Tanque: quedan {} litros"
FULL = 650


def main():
    folder, renderer, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    render(renderer, path("expected-first.png"))
    render(renderer, path("expected-two-showers.png"), "ducha", "ducha")
    all_keys = USE_KEYS + THEN_KEYS
    render(renderer, path("expected-keys.png"), *(use for _, use in all_keys))

    server, address = devtools.serve(folder)
    browser = devtools.Browser()
    failures = 0
    try:
        browser.command("Runtime.enable")
        size = subprocess.run(["identify", "-format", "%w %h", path("expected-first.png")],
                              check=True, capture_output=True, text=True).stdout.split()
        width, height = (round(int(n) / SCALE) for n in size)
        browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=SCALE, mobile=False)
        browser.navigate(f"{address}/gotario.html")
        shown = devtools.wait_until(lambda: windows(browser), bool, 60, "the program's window")
        if not shown:
            browser.screenshot(path("no-window.png"))
            print("FAIL - the program shows no window within 60 s (see no-window.png)")
            return 1
        box = shown[0]
        at = lambda x, y: (box[0] + x, box[1] + y)  # noqa: E731

        def centre(rect):
            x, y, w, h = rect
            return at(x + w / 2, y + h / 2)

        def compare(name, expected, prompts):
            mask_prompts(path(expected), prompts, path(f"masked-{expected}"))

            def measure():
                browser.screenshot(path(f"page-{name}.png"))
                crop(path(f"page-{name}.png"), box, path(f"{name}.png"))
                mask_prompts(path(f"{name}.png"), prompts, path(f"masked-{name}.png"))
                return different_pixels(path(f"masked-{name}.png"), path(f"masked-{expected}"))

            return devtools.wait_for_frame(browser, measure, lambda n: n <= MAX_DIFFERENT, FRAME_TIMEOUT,
                                           f"the frame of {expected}")

        # What follows is the window's once it shows its first frame.
        first = compare("first", "expected-first.png", [])
        failures += report(first <= MAX_DIFFERENT, f"the window shows its first frame ({first} pixels differ)")

        shower = hotspot(renderer, "ducha")
        browser.mouse("mouseMoved", *centre(shower))
        browser.click(*centre(shower))
        drawn = liters(renderer, "ducha")
        failures += report(devtools.wait_for_text(browser, TANK.format(FULL - drawn)),
                           f"the shower is used: {TANK.format(FULL - drawn)!r}")

        browser.click(*centre(component("btnCreditos")))
        failures += report(wait_windows(browser, 2), "Créditos opens its box over the window")
        wait_painted(browser)
        browser.screenshot(path("page-creditos.png"))
        key(browser, "Enter")
        failures += report(wait_windows(browser, 1), "Enter closes the credits box")

        browser.mouse("mouseMoved", *centre(shower))
        browser.click(*centre(shower))
        showers = compare("two-showers", "expected-two-showers.png", [shower])
        failures += report(showers <= MAX_DIFFERENT,
                           f"the shower after the box gives the renderer's frame of two showers: total 130, "
                           f"tank 520 ({showers} pixels differ outside the prompt, at most {MAX_DIFFERENT})")

        # Full again, and the pointer away from the uses: what follows is the keys'.
        browser.click(*centre(component("btnReiniciar")))
        browser.mouse("mouseMoved", *at(10, 575))  # below the ground: no component there
        failures += report(devtools.wait_for_text(browser, TANK.format(FULL)), "Reiniciar fills the tank")
        drawn = 0
        for text, use in all_keys:
            key(browser, text)
            # Each key's use is told before the next key comes, as a pupil
            # sees each use before pressing the next.
            drawn += liters(renderer, use)
            if not devtools.wait_for_text(browser, TANK.format(FULL - drawn)):
                failures += report(False, f"the key {text} uses {use}: {TANK.format(FULL - drawn)!r}")
        prompts = [hotspot(renderer, use) for _, use in all_keys]
        keys = compare("keys", "expected-keys.png", prompts)
        failures += report(keys <= MAX_DIFFERENT and len(windows(browser)) == 1,
                           f"the keys 1 to 7, 3, 6, 1 and 1 draw 648 liters as the renderer's uses do, no box "
                           f"({keys} pixels differ outside the prompts, at most {MAX_DIFFERENT})")

        key(browser, REFUSED_KEY)
        failures += report(wait_windows(browser, 2), "the next use brings up the refusal box")
        wait_painted(browser)
        browser.screenshot(path("page-refusal.png"))
        key(browser, "1")  # reaches the box, not the window: no second box, nothing drawn
        key(browser, "I")
        # Nothing is to come of them: once the page has run what they set
        # off, the box is still the only one.
        browser.settle()
        failures += report(len(windows(browser)) == 2, "keys pressed while the box is open open no other box")
        key(browser, "Enter")
        failures += report(wait_windows(browser, 1), "Enter closes the refusal box")
        browser.settle()
        refused = compare("refused", "expected-keys.png", prompts)
        failures += report(refused <= MAX_DIFFERENT and len(windows(browser)) == 1,
                           f"the refusal and the keys pressed meanwhile changed nothing, and no box follows it "
                           f"({refused} pixels differ)")

        key(browser, "I")
        failures += report(wait_windows(browser, 2), "the key I opens the information box")
        wait_painted(browser)
        browser.screenshot(path("page-information.png"))
        key(browser, "Enter")
        failures += report(wait_windows(browser, 1), "Enter closes the information box")
    finally:
        browser.close()
        server.shutdown()
    return 1 if failures else 0


def report(passed, what):
    print(("ok   - " if passed else "FAIL - ") + what)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
