# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves a folder from 127.0.0.1 and drives headless Chromium through its
DevTools protocol: one page, its commands answered in order, its events kept
for whoever waits for them."""

import base64
import email.utils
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
        # The port opens before the first page is listed on a busy machine.
        while True:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
                pages = [t for t in json.load(answer) if t["type"] == "page"]
            if pages:
                break
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise RuntimeError(f"{chromium} listed no page on its DevTools port within {timeout} s")
            time.sleep(0.1)
        self.timeout = timeout
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=timeout)
        self.next_id = 0
        self.events = []

    def command(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise RuntimeError(f"the browser did not answer {method} within {self.timeout} s") from None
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
            try:
                if self.evaluate(expression):
                    return
            except RuntimeError as error:
                # A document on its way out or not yet in has no context to
                # evaluate in: the answer comes from the next one.
                if not (str(error).startswith("Runtime.evaluate failed") and "context" in str(error)):
                    raise
            time.sleep(0.05)
        raise RuntimeError(f"the page did not reach {what or expression} within {timeout} s")

    # Set on the document a navigation leaves; the next document has none.
    LEFT = "window.gotarioTestLeftDocument"

    def navigate(self, url, timeout=30):
        """Opens url and returns once its document has replaced the one before
        (Page.navigate may answer while the old one still runs)."""
        self.evaluate(f"{self.LEFT} = true")
        answer = self.command("Page.navigate", url=url)
        if answer.get("errorText"):
            raise RuntimeError(f"the browser could not open {url}: {answer['errorText']}")
        self.wait_for(f"!{self.LEFT}", timeout, f"the document of {url} in place of the one before")

    def reload(self, timeout=30):
        """Reloads the page (from the HTTP cache where it may) and returns once
        the new document is in."""
        self.evaluate(f"{self.LEFT} = true")
        self.command("Page.reload", ignoreCache=False)
        self.wait_for(f"!{self.LEFT}", timeout, "the reloaded document in place of the one before")

    def settle(self):
        """Returns once the page has run what it had queued: turns of its event
        loop, where the program runs its posted events and zero timers, then
        two animation frames, where it paints. What an input did is then drawn,
        and what it was to set off has started."""
        self.evaluate("new Promise(done => { let turns = 0;"
                      " const turn = () => ++turns < 10 ? setTimeout(turn, 0)"
                      " : requestAnimationFrame(() => requestAnimationFrame(() => done(true))); turn(); })")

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

    def enable_touch(self, points=1):
        """Makes the page a touch screen's, as a tablet's or a phone's: it is
        told so (navigator.maxTouchPoints) before it loads, and takes touches."""
        self.command("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=points)

    def touch(self, kind, x=0, y=0):
        """One finger: kind is touchStart, touchMove or touchEnd (which lifts it)."""
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": x, "y": y, "id": 0}]
        self.command("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x, y):
        """A finger put down at (x, y) and lifted there."""
        self.touch("touchStart", x, y)
        self.touch("touchEnd")

    def close(self):
        if getattr(self, "socket", None):
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class CompressedHandler(QuietHandler):
    """Sends a file's brotli (.br) or gzip (.gz) copy beside it, with its
    Content-Encoding, to a browser that accepts that encoding, as a web server
    set up for the folder would; each answer's encoding is counted on the
    server."""

    encodings = (("br", ".br"), ("gzip", ".gz"))

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding, suffix in self.encodings:
            if encoding in accepted and os.path.isfile(path + suffix):
                try:
                    f = open(path + suffix, "rb")
                except OSError:
                    break
                # A copy asked for again with the date of the one the browser
                # keeps is answered "not modified", as a web server does.
                modified = int(os.path.getmtime(path))
                since = self.headers.get("If-Modified-Since")
                if since:
                    try:
                        unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= modified
                    except (TypeError, ValueError):
                        unchanged = False
                    if unchanged:
                        f.close()
                        self.server.encodings["not modified"] = self.server.encodings.get("not modified", 0) + 1
                        self.send_response(304)
                        self.end_headers()
                        return None
                self.server.encodings[encoding] = self.server.encodings.get(encoding, 0) + 1
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
                self.send_header("Last-Modified", self.date_time_string(modified))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return f
        self.server.encodings["identity"] = self.server.encodings.get("identity", 0) + 1
        return super().send_head()

    def copyfile(self, source, outputfile):
        # Every body sent counts, whoever asked for it (the page or a
        # service worker filling its cache).
        start = source.tell()
        super().copyfile(source, outputfile)
        with self.server.counting:
            self.server.bytes_sent += source.tell() - start


def serve_compressed(folder):
    """As serve(), sending the compressed copies where the browser accepts them;
    the server's encodings counts the answers by their encoding, its
    bytes_sent the bodies it sent."""
    handler = functools.partial(CompressedHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.encodings = {}
    server.bytes_sent = 0
    server.counting = threading.Lock()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


# The program's window is there once Qt's loader shows the screen element with
# a canvas in it; the loader shows its own status again when the program ends,
# and that status is the answer then.
WINDOW_STATE = ("(() => { const screen = document.querySelector('#screen');"
                " const status = document.querySelector('#qtstatus');"
                " if (status && status.textContent.startsWith('Application exit')) return status.textContent;"
                " if (!screen || screen.style.display !== 'block') return '';"
                " const host = [...screen.querySelectorAll('*')].find(e => e.shadowRoot);"
                " const root = host ? host.shadowRoot : screen;"
                " return root.querySelector('canvas') ? 'running' : ''; })()")


def process_tree(pid):
    """The pids of a process and of all its descendants, read from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append(int(entry))
    found, waiting = [], [pid]
    while waiting:
        current = waiting.pop()
        found.append(current)
        waiting.extend(children.get(current, []))
    return found


def peak_memory_kib(pid):
    """A process's peak resident memory (VmHWM) in KiB, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def renderer_pids(browser):
    """The pids of a Browser's renderer processes (a page's content runs in one)."""
    pids = []
    for pid in process_tree(browser.process.pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                arguments = f.read().split(b"\0")
        except OSError:
            continue
        # A child of the browser writes its arguments over its command line as
        # one string.
        if b"--type=renderer" in b" ".join(arguments).split(b" "):
            pids.append(pid)
    return pids

# The window's client area is the largest canvas Qt puts in the screen
# element; its place in the page is where the form is drawn.
WINDOW_BOX = ("(() => { const s = document.querySelector('#screen'); if (!s || s.style.display !== 'block')"
              " return null; const host = [...s.querySelectorAll('*')].find(e => e.shadowRoot);"
              " const all = [...(host ? host.shadowRoot : s).querySelectorAll('canvas')];"
              " if (!all.length) return null; const r = all.map(c => c.getBoundingClientRect())"
              " .sort((a, b) => b.width * b.height - a.width * a.height)[0];"
              " return r.width > 0 ? [r.x, r.y, r.width, r.height] : null; })()")

# Every id of the page, in the document and in every shadow tree in it (Qt
# keeps its windows in one).
PAGE_IDS = ("(() => { const ids = []; const walk = root => { for (const e of root.querySelectorAll('*')) {"
            " if (e.id) ids.push(e.id); if (e.shadowRoot) walk(e.shadowRoot); } }; walk(document);"
            " return ids; })()")


def ax_nodes(browser):
    """The page's accessibility tree as Chromium gives it to a screen reader:
    its nodes that are not ignored, each as (role, name, node)."""
    nodes = browser.command("Accessibility.getFullAXTree")["nodes"]
    return [(n.get("role", {}).get("value", ""), n.get("name", {}).get("value", ""), n)
            for n in nodes if not n.get("ignored")]


def ax_press(browser, node):
    """Presses an accessibility node as a screen reader's activate does: a
    click of its element, with no pointer anywhere."""
    remote = browser.command("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
    browser.command("Runtime.callFunctionOn", objectId=remote["objectId"],
                    functionDeclaration="function () { this.click(); }")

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
def window_box(browser, timeout=60):
    """Waits for the program's window; returns its box in the page, or None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        box = browser.evaluate(WINDOW_BOX)
        if box:
            return box
        time.sleep(0.05)
    print(f"# waited {timeout} s for the program's window (a canvas in the screen element): "
          f"{browser.evaluate(WINDOW_STATE) or 'none'}")
    return None


def wait_until(measure, ok, timeout, what, interval=0.05):
    """Calls measure() until ok() holds for its answer, for at most timeout
    seconds; returns the last answer, after saying what it waited for when it
    gave up."""
    deadline = time.monotonic() + timeout
    while True:
        value = measure()
        if ok(value):
            return value
        if time.monotonic() >= deadline:
            last = repr(value)
            last = last if len(last) <= 300 else last[:300] + "..."
            print(f"# waited {timeout} s for {what}; the last look gave {last}")
            return value
        time.sleep(interval)


def wait_for_frame(browser, measure, ok, timeout, what):
    """Waits until the frame measure() takes (a screenshot, measured) is ok();
    then lets the page settle and measures the frame again, which is the
    answer: a frame that passes on its way to another does not count."""
    value = wait_until(measure, ok, timeout, what, interval=0.1)
    if ok(value):
        browser.settle()
        value = measure()
    return value


# Whether every window's canvas holds a painted frame: Qt paints a window
# whole the first time, and until then its canvas is transparent. Its centre
# pixel tells.
WINDOWS_PAINTED = ("(() => { const s = document.querySelector('#screen'); if (!s) return false;"
                   " const host = [...s.querySelectorAll('*')].find(e => e.shadowRoot);"
                   " const all = [...(host ? host.shadowRoot : s).querySelectorAll('canvas')]"
                   " .filter(c => c.width > 0 && c.height > 0);"
                   " return all.length > 0 && all.every(c => { const g = c.getContext('2d');"
                   " return g && g.getImageData(c.width >> 1, c.height >> 1, 1, 1).data[3] > 0; }); })()")


# The texts of the program's elements for screen readers, which Qt keeps
# beside each window's canvas: a text field's value, any other's text.
WINDOW_TEXTS = ("(() => { const texts = []; const walk = root => { for (const e of root.querySelectorAll('*')) {"
                " if (e.shadowRoot) walk(e.shadowRoot);"
                " if (e.parentElement && e.parentElement.classList.contains('qt-window-a11y-container'))"
                " texts.push(e.tagName === 'TEXTAREA' ? e.value : e.textContent); } };"
                " walk(document); return texts; })()")


def window_texts(browser):
    return browser.evaluate(WINDOW_TEXTS) or []


def wait_for_text(browser, text, timeout=15):
    """Waits until the program's window tells text to screen readers; whether it did."""
    texts = wait_until(lambda: window_texts(browser), lambda texts: text in texts, timeout,
                       f"the window to tell {text!r}")
    return text in texts


def page_texts(browser):
    """Every text the page shows, its shadow roots' (where Qt draws its
    windows' title bars) included, one entry an element."""
    return browser.evaluate(
        "(() => { const texts = []; const walk = root => { for (const e of root.querySelectorAll('*')) {"
        " if (e.shadowRoot) walk(e.shadowRoot); const own = [...e.childNodes].filter(n => n.nodeType === 3)"
        " .map(n => n.textContent.trim()).join(' ').trim(); if (own && e.getClientRects().length) texts.push(own); } };"
        " walk(document); return texts; })()")
