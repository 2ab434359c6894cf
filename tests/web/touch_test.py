#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web version on a touch screen, in headless Chromium at device scale 2:
a first tap on the shower shows its prompt and draws no water (the frame is
the renderer's first one outside the prompt), a tap on the prompt uses it
(the renderer's frame after the shower: total 65, tank 585), and a tap where
nothing answers hides the prompt.
   touch_test.py WEB-FOLDER RENDERER OUT-FOLDER"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the test folder stays as it is kept
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from shower_test import SCALE, MAX_DIFFERENT, crop, different_pixels, hotspot, mask, render, report  # noqa: E402

# A shown prompt is red text over the shower; the picture there has none.
MIN_RED = 200
# A place of the window, in logical pixels, where no hotspot or button answers.
NOWHERE = (700, 560)


def red_pixels(picture, box):
    """How many strongly red pixels the picture has in box (logical pixels)."""
    x0, y0, x1, y1 = (round(v * SCALE) for v in box)
    result = subprocess.run(
        ["convert", picture, "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage", "-alpha", "off",
         "-fx", "r > 0.78 && g < 0.16 && b < 0.16 ? 1 : 0", "-format", "%[fx:round(mean * w * h)]", "info:"],
        check=True, capture_output=True, text=True)
    return int(result.stdout)


def main():
    folder, renderer, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    render(renderer, path("expected-first.png"))
    render(renderer, path("expected-ducha.png"), "ducha")
    x, y, w, h = hotspot(renderer, "ducha")
    # Where the prompt may be drawn (wider in the browser, see shower_test.py).
    prompt = (x - 4, y - 4, x + 2 * w, y + h + 4)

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
        browser.enable_touch()
        browser.command("Page.navigate", url=f"{address}/gotario.html")
        box = devtools.window_box(browser)
        if not box:
            browser.screenshot(path("no-window.png"))
            print("FAIL - the program shows no window within 60 s (see no-window.png)")
            return 1
        time.sleep(1)
        failures += report(browser.evaluate("navigator.maxTouchPoints") > 0, "the page is on a touch screen")

        def frame(name):
            browser.screenshot(path("page-" + name))
            crop(path("page-" + name), box, path(name))
            mask(path(name), prompt, path("masked-" + name))
            return path(name)

        def outside_prompt(name, expected):
            mask(path(expected), prompt, path("masked-" + expected))
            return different_pixels(path("masked-" + name), path("masked-" + expected))

        centre = (box[0] + x + w / 2, box[1] + y + h / 2)
        browser.tap(*centre)
        time.sleep(1)
        red = red_pixels(frame("tap.png"), prompt)
        failures += report(red >= MIN_RED, f"a first tap on the shower shows its prompt ({red} red pixels)")
        first = outside_prompt("tap.png", "expected-first.png")
        failures += report(first <= MAX_DIFFERENT,
                           f"and draws no water: the frame is the first one, total 0, tank 650 "
                           f"({first} pixels differ outside the prompt, at most {MAX_DIFFERENT})")

        browser.tap(*centre)
        time.sleep(1)
        red = red_pixels(frame("second-tap.png"), prompt)
        ducha = outside_prompt("second-tap.png", "expected-ducha.png")
        failures += report(ducha <= MAX_DIFFERENT and red >= MIN_RED,
                           f"a tap on the prompt uses the shower: total 65, tank 585 ({ducha} pixels differ "
                           f"outside the prompt, at most {MAX_DIFFERENT}), and the prompt stays ({red} red pixels)")

        browser.tap(box[0] + NOWHERE[0], box[1] + NOWHERE[1])
        time.sleep(1)
        red = red_pixels(frame("tap-elsewhere.png"), prompt)
        for name in ("tap-elsewhere.png", "expected-first.png"):
            crop(path(name), (prompt[0], prompt[1], prompt[2] - prompt[0], prompt[3] - prompt[1]),
                 path("prompt-" + name))
        under = different_pixels(path("prompt-tap-elsewhere.png"), path("prompt-expected-first.png"))
        after = outside_prompt("tap-elsewhere.png", "expected-ducha.png")
        failures += report(red == 0 and under <= MAX_DIFFERENT // 4 and after <= MAX_DIFFERENT,
                           f"a tap where nothing answers hides the prompt ({red} red pixels; {under} differ from "
                           f"the hidden hotspot of the first frame) and keeps 65 and 585 ({after} pixels differ "
                           f"outside the prompt)")
    finally:
        browser.close()
        server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
