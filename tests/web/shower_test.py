#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web version in headless Chromium at device scale 2: its first frame is
the Linux renderer's, and a click on the shower's hotspot gives the frame the
renderer draws after the shower (its total 65, the tank at 585).
   shower_test.py WEB-FOLDER RENDERER OUT-FOLDER"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

SCALE = 2
# Glyphs are rasterised by another FreeType in the browser: at scale 2 the
# issue's trial saw 48 pixels differ; the shower alone changes thousands.
MAX_DIFFERENT = 400
# The longest a frame the page is to show may take to come, on a busy machine.
FRAME_TIMEOUT = 30


def render(renderer, out, *uses):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(SCALE))
    subprocess.run([renderer, out, *uses], env=env, check=True, stderr=subprocess.DEVNULL)


def hotspot(renderer, use):
    listing = subprocess.run([renderer, "--list-uses"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                             check=True, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split("\t")
        if fields[0] == use:
            return tuple(int(n) for n in fields[3:7])
    raise RuntimeError(f"the renderer lists no use {use!r}")


def different_pixels(a, b):
    """How many pixels of a and b differ (ImageMagick's compare)."""
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    if result.returncode > 1:
        raise RuntimeError(f"compare could not compare {a} with {b}: {result.stderr}")
    return int(float(result.stderr.split()[0]))


def crop(screenshot, box, out):
    x, y, w, h = (round(v * SCALE) for v in box)
    subprocess.run(["convert", screenshot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-alpha", "off", out],
                   check=True)


def mask(picture, box, out):
    x0, y0, x1, y1 = (round(v * SCALE) for v in box)
    subprocess.run(["convert", picture, "-fill", "black", "-draw", f"rectangle {x0},{y0} {x1},{y1}", out],
                   check=True)


def main():
    folder, renderer, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    render(renderer, path("expected-first.png"))
    render(renderer, path("expected-ducha.png"), "ducha")

    server, address = devtools.serve(folder)
    browser = devtools.Browser()
    failures = 0
    try:
        browser.command("Runtime.enable")
        # A page of the window's own size: the program fits its window to the
        # page, so this draws it at the renderer's zoom of 1.
        size = subprocess.run(["identify", "-format", "%w %h", path("expected-first.png")],
                              check=True, capture_output=True, text=True).stdout.split()
        width, height = (round(int(n) / SCALE) for n in size)
        browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=SCALE, mobile=False)
        browser.navigate(f"{address}/gotario.html")
        box = devtools.window_box(browser)
        if not box:
            browser.screenshot(path("no-window.png"))
            print("FAIL - the program shows no window within 60 s (see no-window.png)")
            return 1

        def first_frame():
            browser.screenshot(path("page-first.png"))
            crop(path("page-first.png"), box, path("first.png"))
            return different_pixels(path("first.png"), path("expected-first.png"))

        first = devtools.wait_for_frame(browser, first_frame, lambda n: n <= MAX_DIFFERENT, FRAME_TIMEOUT,
                                        "the renderer's first frame")
        failures += report(first <= MAX_DIFFERENT,
                           f"the first frame is the renderer's ({first} pixels differ, at most {MAX_DIFFERENT})")

        x, y, w, h = hotspot(renderer, "ducha")
        # The prompt shown over the hotspot is drawn wider in the browser (its
        # condensed face is matched by another name there); it is left out of
        # the comparison, which then holds the table's 65 and the tank's 585.
        prompt = (x - 4, y - 4, x + 2 * w, y + h + 4)
        mask(path("expected-ducha.png"), prompt, path("masked-expected-ducha.png"))

        def shower_frame():
            browser.screenshot(path("page-ducha.png"))
            crop(path("page-ducha.png"), box, path("ducha.png"))
            mask(path("ducha.png"), prompt, path("masked-ducha.png"))
            return different_pixels(path("masked-ducha.png"), path("masked-expected-ducha.png"))

        browser.mouse("mouseMoved", box[0] + x + w / 2, box[1] + y + h / 2)
        browser.click(box[0] + x + w / 2, box[1] + y + h / 2)
        ducha = devtools.wait_for_frame(browser, shower_frame, lambda n: n <= MAX_DIFFERENT, FRAME_TIMEOUT,
                                        "the renderer's frame after the shower")
        failures += report(ducha <= MAX_DIFFERENT,
                           f"after the shower the frame is the renderer's: total 65, tank 585 "
                           f"({ducha} pixels differ outside the prompt, at most {MAX_DIFFERENT})")
    finally:
        browser.close()
        server.shutdown()
    return 1 if failures else 0


def report(passed, what):
    print(("ok   - " if passed else "FAIL - ") + what)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
