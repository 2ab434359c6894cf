#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A pupil's first and second visit of the web version, measured in headless
Chromium through its DevTools protocol, the folder served from 127.0.0.1 with
its compressed copies as a web server sends them. Each run starts a browser
with a fresh profile (nothing cached) and prints one line of JSON:
   web_first_frame.py WEB-FOLDER local|throttled|offline
local      the first visit served from this machine: the bytes it transfers,
           the seconds from navigation to the window, the renderer's peak memory
throttled  the first visit at 10 Mbit/s both ways and 40 ms latency
offline    a first visit, then the page opened again with the server stopped,
           the network cut and the HTTP cache off: what the service worker
           keeps is all there is
timeline   a first visit served from this machine, opened as
           gotario.html?timeline: the page's steps and the program's own
           start-up marks (GOTARIO_TIMELINE) as the console has them, each
           in milliseconds from navigation"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import devtools  # noqa: E402

TIMEOUT = 120
MBIT = 1_000_000 / 8  # bytes per second


def window_seconds(browser, address):
    """Navigates to the page and waits for the program's window; the seconds
    from navigation to it, or the sentence saying why it did not come."""
    started = time.monotonic()
    browser.command("Page.navigate", url=f"{address}/gotario.html")
    deadline = started + TIMEOUT
    while time.monotonic() < deadline:
        reached = browser.evaluate(devtools.WINDOW_STATE)
        if reached == "running":
            return time.monotonic() - started, None
        if reached:
            return None, reached
        time.sleep(0.01)
    return None, f"no window within {TIMEOUT} s"


def transferred(browser):
    """The bytes the page's requests took from the network (headers and
    bodies as sent), summed over every finished request; the events are
    consumed."""
    total = sum(e["params"]["encodedDataLength"] for e in browser.events
                if e["method"] == "Network.loadingFinished")
    browser.events.clear()
    return total


def program_downloaded(browser):
    """The seconds from the page's request to the end of the program's
    download (gotario.wasm), from the browser's own network clock."""
    started = finished = None
    wasm = set()
    for e in browser.events:
        params = e["params"]
        if e["method"] == "Network.requestWillBeSent":
            if started is None and params["request"]["url"].endswith("/gotario.html"):
                started = params["timestamp"]
            if params["request"]["url"].endswith("/gotario.wasm"):
                wasm.add(params["requestId"])
        elif e["method"] == "Network.loadingFinished" and params["requestId"] in wasm:
            finished = params["timestamp"]
    return None if started is None or finished is None else finished - started


def peak_renderer_kib(browser):
    """The largest peak resident memory among the browser's renderers: the
    page's is the one that runs the program."""
    peaks = [devtools.peak_memory_kib(pid) for pid in devtools.renderer_pids(browser)]
    peaks = [p for p in peaks if p is not None]
    return max(peaks) if peaks else None


def kept_by_service_worker(browser):
    """Whether a service worker controls the page and has the program in its caches."""
    return browser.evaluate(
        "(async () => { if (!('serviceWorker' in navigator)) return false;"
        " const registrations = await navigator.serviceWorker.getRegistrations();"
        " if (registrations.length === 0) return false;"
        " await navigator.serviceWorker.ready;"
        " return !!(await caches.match('gotario.wasm', { ignoreSearch: true })); })()")


def console_lines(browser):
    """The texts the page has logged to its console, in order; the events are consumed."""
    lines = []
    for e in browser.events:
        if e["method"] == "Runtime.consoleAPICalled":
            lines.append(" ".join(str(a.get("value", "")) for a in e["params"]["args"]))
    browser.events.clear()
    return lines


def timeline_marks(browser, address):
    """The page's and the program's start-up marks, in milliseconds from
    navigation: the page prints its own from navigation, the program its
    from its start, which follows the page's "main starts" mark."""
    browser.command("Runtime.enable")
    browser.command("Page.navigate", url=f"{address}/gotario.html?timeline")
    lines = []
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline and not any("first frame painted" in line for line in lines):
        browser.evaluate("0")  # gathers the events that came meanwhile
        lines += console_lines(browser)
        time.sleep(0.05)
    marks, program_start = [], None
    for line in lines:
        parts = line.split(" ms  ", 1)
        try:
            at = float(parts[0])
        except ValueError:
            continue
        if len(parts) < 2:
            continue
        if parts[1].startswith("page: "):
            if "main starts" in parts[1]:
                program_start = at
            marks.append([round(at, 1), parts[1]])
        elif program_start is not None:
            marks.append([round(program_start + at, 1), parts[1]])
    return marks


def main():
    folder, kind = sys.argv[1], sys.argv[2]
    server, address = devtools.serve_compressed(folder)
    browser = devtools.Browser()
    result = {"kind": kind}
    try:
        browser.command("Page.enable")
        browser.command("Network.enable")
        browser.command("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1,
                        mobile=False)
        if kind == "timeline":
            result["marks"] = timeline_marks(browser, address)
            print(json.dumps(result))
            return 0
        if kind == "throttled":
            browser.command("Network.emulateNetworkConditions", offline=False, latency=40,
                            downloadThroughput=10 * MBIT, uploadThroughput=10 * MBIT)
        seconds, failure = window_seconds(browser, address)
        result["seconds"], result["failure"] = seconds, failure
        # What the first visit still fetches once the window is there counts
        # too (a service worker filling its cache, say: its requests are not
        # the page's, and only the server's count has them).
        time.sleep(1)
        result["download_seconds"] = program_downloaded(browser)
        result["bytes"] = transferred(browser)
        result["server_bytes"] = server.bytes_sent
        result["encodings"] = dict(server.encodings)
        result["peak_kib"] = peak_renderer_kib(browser)
        if kind == "offline" and failure is None:
            deadline = time.monotonic() + 30
            while not (kept := kept_by_service_worker(browser)) and time.monotonic() < deadline:
                time.sleep(0.2)
            if not kept:
                result["seconds"] = None
                result["failure"] = "the page registers no service worker that keeps the program"
            else:
                server.shutdown()
                server.server_close()
                browser.command("Network.setCacheDisabled", cacheDisabled=True)
                browser.command("Network.emulateNetworkConditions", offline=True, latency=0,
                                downloadThroughput=-1, uploadThroughput=-1)
                browser.command("Page.navigate", url="about:blank")
                time.sleep(0.5)
                result["seconds"], result["failure"] = window_seconds(browser, address)
    finally:
        browser.close()
        server.shutdown()
    print(json.dumps(result))
    return 0


if __name__ == "__main__":
    sys.exit(main())
