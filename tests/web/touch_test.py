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

sys.dont_write_bytecode = True  # the test folder stays as it is kept
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from shower_test import (FRAME_TIMEOUT, MAX_DIFFERENT, SCALE, crop, different_pixels, hotspot,  # noqa: E402
                         mask, render, report)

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
        browser.navigate(f"{address}/gotario.html")
        box = devtools.window_box(browser)
        if not box:
            browser.screenshot(path("no-window.png"))
            print("FAIL - the program shows no window within 60 s (see no-window.png)")
            return 1
        failures += report(browser.evaluate("navigator.maxTouchPoints") > 0, "the page is on a touch screen")

        def frame(name):
            browser.screenshot(path("page-" + name))
            crop(path("page-" + name), box, path(name))
            mask(path(name), prompt, path("masked-" + name))
            return path(name)

        def outside_prompt(name, expected):
            return different_pixels(path("masked-" + name), path("masked-" + expected))

        for expected in ("expected-first.png", "expected-ducha.png"):
            mask(path(expected), prompt, path("masked-" + expected))

        # The taps that follow are the window's once it shows its first frame.
        shown = devtools.wait_for_frame(
            browser, lambda: (frame("first.png"), outside_prompt("first.png", "expected-first.png"))[1],
            lambda n: n <= MAX_DIFFERENT, FRAME_TIMEOUT, "the renderer's first frame")
        failures += report(shown <= MAX_DIFFERENT, f"the window shows its first frame ({shown} pixels differ "
                                                   f"outside the prompt, at most {MAX_DIFFERENT})")

        def first_tap():
            red = red_pixels(frame("tap.png"), prompt)
            return red, outside_prompt("tap.png", "expected-first.png")

        centre = (box[0] + x + w / 2, box[1] + y + h / 2)
        browser.tap(*centre)
        red, first = devtools.wait_for_frame(browser, first_tap, lambda m: m[0] >= MIN_RED,
                                             FRAME_TIMEOUT, "the shower's prompt after the first tap")
        failures += report(red >= MIN_RED, f"a first tap on the shower shows its prompt ({red} red pixels)")
        failures += report(first <= MAX_DIFFERENT,
                           f"and draws no water: the frame is the first one, total 0, tank 650 "
                           f"({first} pixels differ outside the prompt, at most {MAX_DIFFERENT})")

        def second_tap():
            red = red_pixels(frame("second-tap.png"), prompt)
            return red, outside_prompt("second-tap.png", "expected-ducha.png")

        # No pause between the taps: the tap that shows a prompt starts no
        # pair, so the next one is no double tap however soon it comes.
        browser.tap(*centre)
        red, ducha = devtools.wait_for_frame(browser, second_tap, lambda m: m[1] <= MAX_DIFFERENT,
                                             FRAME_TIMEOUT, "the renderer's frame after the shower")
        failures += report(ducha <= MAX_DIFFERENT and red >= MIN_RED,
                           f"a tap on the prompt uses the shower: total 65, tank 585 ({ducha} pixels differ "
                           f"outside the prompt, at most {MAX_DIFFERENT}), and the prompt stays ({red} red pixels)")

        hidden = (prompt[0], prompt[1], prompt[2] - prompt[0], prompt[3] - prompt[1])
        crop(path("expected-first.png"), hidden, path("prompt-expected-first.png"))

        def elsewhere():
            red = red_pixels(frame("tap-elsewhere.png"), prompt)
            crop(path("tap-elsewhere.png"), hidden, path("prompt-tap-elsewhere.png"))
            under = different_pixels(path("prompt-tap-elsewhere.png"), path("prompt-expected-first.png"))
            return red, under, outside_prompt("tap-elsewhere.png", "expected-ducha.png")

        browser.tap(box[0] + NOWHERE[0], box[1] + NOWHERE[1])
        red, under, after = devtools.wait_for_frame(browser, elsewhere, lambda m: m[0] == 0, FRAME_TIMEOUT,
                                                    "the prompt hidden after the tap elsewhere")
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
