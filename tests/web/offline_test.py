#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""After one visit the page opens with no network: a first visit, then the
server gone and the network cut off, and a reload shows the first frame
again, the renderer's.
   offline_test.py WEB-FOLDER RENDERER OUT-FOLDER"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from page_test import crop, render, report, size_of  # noqa: E402
from shower_test import FRAME_TIMEOUT, different_pixels  # noqa: E402

SCALE = 2
MAX_DIFFERENT = 400


def main():
    folder, renderer, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    render(renderer, path("expected-first.png"), SCALE)
    width, height = (n // SCALE for n in size_of(path("expected-first.png")))

    server, address = devtools.serve(folder)
    browser = devtools.Browser()
    failures = 0
    try:
        browser.command("Runtime.enable")
        browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=SCALE, mobile=False)
        browser.navigate(f"{address}/gotario.html")
        first = devtools.window_box(browser)
        failures += report(first is not None, "a first visit shows the window")
        # The worker controls the page once it has kept every file.
        try:
            browser.wait_for("navigator.serviceWorker && navigator.serviceWorker.controller !== null", 60,
                             "a service worker keeping the page")
            kept = True
        except RuntimeError as error:
            print(f"# {error}")
            kept = False
        failures += report(kept, "a service worker keeps the page's files")

        server.shutdown()
        server.server_close()
        devtools.set_offline(browser, True)
        browser.reload()
        box = devtools.window_box(browser, timeout=30)
        if not box:
            browser.screenshot(path("offline-no-window.png"))
            return 1 + report(False, "with no network the page opens the window again (see offline-no-window.png)")

        def frame():
            browser.screenshot(path("page-offline.png"))
            crop(path("page-offline.png"), box, SCALE, path("offline.png"))
            return different_pixels(path("offline.png"), path("expected-first.png"))

        differ = devtools.wait_for_frame(browser, frame, lambda n: n <= MAX_DIFFERENT, FRAME_TIMEOUT,
                                         "the renderer's first frame with no network")
        failures += report(differ <= MAX_DIFFERENT,
                           f"with the server gone and the network cut off, a reload shows the first frame "
                           f"({differ} pixels differ from the renderer's, at most {MAX_DIFFERENT})")
    finally:
        browser.close()
        server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
