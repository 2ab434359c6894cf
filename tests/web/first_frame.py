#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves the web version's folder from 127.0.0.1, opens it in headless
Chromium at a given size and device scale, waits for the program's first
frame and writes it as PNG; with USE names after it, clicks each use's
hotspot first.
   first_frame.py WEB-FOLDER OUT.png [--scale S] [--size WxH]"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("out")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--timeout", type=float, default=60)
    args = parser.parse_args()
    width, height = (int(n) for n in args.size.split("x"))

    server, address = devtools.serve(args.folder)
    browser = devtools.Browser()
    try:
        browser.command("Page.enable")
        browser.command("Runtime.enable")
        browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=args.scale, mobile=False)
        started = time.monotonic()
        browser.navigate(f"{address}/gotario.html")
        # The program runs once Qt's loader shows the screen element, with a
        # canvas in it; the loader shows its own status again when it ends.
        deadline = started + args.timeout
        while not (reached := browser.evaluate(devtools.WINDOW_STATE)) and time.monotonic() < deadline:
            time.sleep(0.02)
        if reached != "running":
            print(f"first_frame.py: the program did not start: {reached or 'no canvas within the time'}")
            browser.screenshot(args.out)
            return 1
        shown = time.monotonic() - started
        # The frame is there once the window's canvas is painted, and drawn
        # whole once two screenshots in a row are the same.
        if not devtools.wait_until(lambda: browser.evaluate(devtools.WINDOWS_PAINTED), bool,
                                   max(deadline - time.monotonic(), 1), "the window's canvas painted"):
            browser.screenshot(args.out)
            return 1
        previous = None
        settled_by = time.monotonic() + 20
        while True:
            browser.screenshot(args.out)
            with open(args.out, "rb") as f:
                current = f.read()
            if current == previous:
                break
            if time.monotonic() > settled_by:
                print("first_frame.py: the frame still changed after 20 s; the last one is written")
                return 1
            previous = current
            browser.settle()
        print(f"first_frame.py: the canvas was there {shown:.2f} s after navigation; frame in {args.out}")
        errors = [e for e in browser.events if e["method"] == "Runtime.exceptionThrown"]
        for e in browser.events:
            if e["method"] == "Runtime.consoleAPICalled":
                print("console:", " ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"]))
        for e in errors:
            print("exception:", e["params"]["exceptionDetails"].get("text"),
                  e["params"]["exceptionDetails"].get("exception", {}).get("description", ""))
        return 1 if errors else 0
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    sys.exit(main())
