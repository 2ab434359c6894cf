# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves a folder from 127.0.0.1 and drives headless Chromium through its
DevTools protocol: one page, its commands answered in order, its events kept
for whoever waits for them."""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def serve(folder):
    """Serves folder on a free port of 127.0.0.1; returns the server and its address."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


class Browser:
    """Headless Chromium with one page, driven through the DevTools protocol."""

    def __init__(self, chromium="chromium", timeout=30, language="es-AR"):
        self.profile = tempfile.mkdtemp(prefix="gotario-chromium-")
        # Root (as in CI) cannot use Chromium's sandbox; the page is our own.
        # The browser speaks the pupil's language, Spanish unless told: the
        # program follows the browser's languages as it follows the system's.
        self.process = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             f"--lang={language}", f"--accept-lang={language}",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise RuntimeError(f"{chromium} did not open its DevTools port within {timeout} s")
            time.sleep(0.1)
        with open(port_file) as f:
            port = int(f.readline())
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            pages = [t for t in json.load(answer) if t["type"] == "page"]
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=timeout)
        self.next_id = 0
        self.events = []

    def command(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method} failed: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"the page threw evaluating {expression!r}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, what=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise RuntimeError(f"the page did not reach {what or expression} within {timeout} s")

    def screenshot(self, path):
        data = self.command("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def mouse(self, kind, x, y, button="none", clicks=0):
        self.command("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, clickCount=clicks)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, "left", 1)
        self.mouse("mouseReleased", x, y, "left", 1)

    def close(self):
        if getattr(self, "socket", None):
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


def set_offline(browser, offline):
    """Cuts the page's network off (or gives it back), as a pupil's tablet
    out of its school's wireless is."""
    browser.command("Network.enable")
    browser.command("Network.emulateNetworkConditions", offline=offline, latency=0,
                    downloadThroughput=-1, uploadThroughput=-1)


def throttle(browser, bytes_per_second, latency_ms=0):
    """Slows the page's downloads to bytes_per_second (after latency_ms)."""
    browser.command("Network.enable")
    browser.command("Network.emulateNetworkConditions", offline=False, latency=latency_ms,
                    downloadThroughput=bytes_per_second, uploadThroughput=-1)


# The window's client area: the largest canvas Qt puts in the screen element
# (or in its shadow root); its place in the page, [x, y, width, height], where
# the form is drawn; null while there is none.
WINDOW_CANVAS = (
    "(() => { const s = document.querySelector('#screen'); if (!s || s.style.display !== 'block')"
    " return null; const host = [...s.querySelectorAll('*')].find(e => e.shadowRoot);"
    " const all = [...(host ? host.shadowRoot : s).querySelectorAll('canvas')];"
    " if (!all.length) return null; const r = all.map(c => c.getBoundingClientRect())"
    " .sort((a, b) => b.width * b.height - a.width * a.height)[0];"
    " return r.width > 0 ? [r.x, r.y, r.width, r.height] : null; })()")


def window_box(browser, timeout=60):
    """Waits for the program's window; returns its box in the page, or None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        box = browser.evaluate(WINDOW_CANVAS)
        if box:
            return box
        time.sleep(0.05)
    return None


def page_texts(browser):
    """Every text the page shows, its shadow roots' (where Qt draws its
    windows' title bars) included, one entry an element."""
    return browser.evaluate(
        "(() => { const texts = []; const walk = root => { for (const e of root.querySelectorAll('*')) {"
        " if (e.shadowRoot) walk(e.shadowRoot); const own = [...e.childNodes].filter(n => n.nodeType === 3)"
        " .map(n => n.textContent.trim()).join(' ').trim(); if (own && e.getClientRects().length) texts.push(own); } };"
        " walk(document); return texts; })()")
