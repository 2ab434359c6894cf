#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page a pupil opens: in Spanish, titled Gotario, the drop for its icon,
an installable app's manifest and no framework's logo; a progress bar while
the program downloads; the first frame the Linux renderer's at device scale
1 and 2; the shower's prompt at its designed width; a box captioned with the
program's name.
   page_test.py WEB-FOLDER RENDERER OUT-FOLDER"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from shower_test import FRAME_TIMEOUT, hotspot  # noqa: E402

# Glyphs are rasterised by another FreeType in the browser; at scale 1 the
# glyphs' edges are most of their pixels, so the frames are compared where
# they differ by more than anti-aliasing does: the glyphs' edges still differ
# there, about 1,100 pixels in all, the rest of the frame not at all.
LIMITS = {2: (0, 400), 1: (35, 2000)}  # scale: (fuzz %, most pixels differing)
PROGRAM_NAME = "gotario"


def render(renderer, out, scale, *uses):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(scale))
    subprocess.run([renderer, out, *uses], env=env, check=True, stderr=subprocess.DEVNULL)


def size_of(picture):
    return [int(n) for n in subprocess.run(["identify", "-format", "%w %h", picture], check=True,
                                           capture_output=True, text=True).stdout.split()]


def crop(screenshot, box, scale, out):
    x, y, w, h = (round(v * scale) for v in box)
    subprocess.run(["convert", screenshot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-alpha", "off", out],
                   check=True)


def fuzzy_different_pixels(a, b, fuzz):
    result = subprocess.run(["compare", "-fuzz", f"{fuzz}%", "-metric", "AE", a, b, "null:"],
                            capture_output=True, text=True)
    if result.returncode > 1:
        raise RuntimeError(f"compare could not compare {a} with {b}: {result.stderr}")
    return int(float(result.stderr.split()[0]))


def red_extent(picture, region):
    """The columns [first, last] of pure red (the prompt's text) in region
    (x, y, w, h, in the picture's pixels), or None."""
    x, y, w, h = region
    text = subprocess.run(["convert", picture, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
                          check=True, capture_output=True, text=True).stdout
    columns = []
    for line in text.splitlines()[1:]:
        where, _, colour = line.partition(":")
        r, g, b = (int(v) for v in colour.split("(")[1].split(")")[0].split(",")[:3])
        if r > 200 and g < 90 and b < 90:
            columns.append(int(where.split(",")[0]))
    return (min(columns), max(columns)) if columns else None


def open_page(browser, address, width, height, scale):
    browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                    mobile=False)
    browser.navigate(f"{address}/gotario.html")
    return devtools.window_box(browser)


def main():
    folder, renderer, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    for scale in LIMITS:
        render(renderer, path(f"expected-first@{scale}.png"), scale)
    render(renderer, path("expected-ducha@2.png"), 2, "ducha")
    width, height = (n // 2 for n in size_of(path("expected-first@2.png")))

    server, address = devtools.serve(folder)
    failures = 0
    browser = devtools.Browser()
    try:
        browser.command("Runtime.enable")
        failures += check_loading(browser, address, width, height, path)
        failures += check_document(browser, address)
        failures += check_timeline(browser, address)
        for scale, (fuzz, most) in LIMITS.items():
            box = open_page(browser, address, width, height, scale)
            if not box:
                browser.screenshot(path(f"no-window@{scale}.png"))
                failures += report(False, f"the program shows its window at scale {scale}")
                continue

            def first_frame():
                browser.screenshot(path(f"page-first@{scale}.png"))
                crop(path(f"page-first@{scale}.png"), box, scale, path(f"first@{scale}.png"))
                return fuzzy_different_pixels(path(f"first@{scale}.png"), path(f"expected-first@{scale}.png"), fuzz)

            differ = devtools.wait_for_frame(browser, first_frame, lambda n: n <= most, FRAME_TIMEOUT,
                                             f"the renderer's first frame at scale {scale}")
            failures += report(differ <= most, f"at scale {scale} the first frame is the renderer's "
                                               f"({differ} pixels differ by more than {fuzz} %, at most {most})")
        failures += check_refit(browser, width, height, path)
        box = open_page(browser, address, width, height, 2)
        failures += check_prompt(browser, renderer, box, path)
        failures += check_caption(browser, box, path)
    finally:
        browser.close()
        server.shutdown()
    return 1 if failures else 0


def check_loading(browser, address, width, height, path):
    """A slow network: the bar shows the percentage, then the window replaces it."""
    failures = 0
    devtools.throttle(browser, 4_000_000)
    browser.command("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                    mobile=False)
    browser.navigate(f"{address}/gotario.html")
    state = ("(() => { const l = document.querySelector('#loading'), p = document.querySelector('#progress');"
             " return l && p ? [!l.hidden && l.getClientRects().length > 0, p.value,"
             " document.querySelector('#status').textContent] : null; })()")
    seen = []
    shot = False
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline and not browser.evaluate(devtools.WINDOW_BOX):
        now = browser.evaluate(state)
        if now and now[0]:
            seen.append(now)
            if not shot and 20 <= now[1] <= 80:
                browser.screenshot(path("loading.png"))
                shot = True
        time.sleep(0.05)
    if not browser.evaluate(devtools.WINDOW_BOX):
        print("# waited 90 s for the program's window on the slowed network")
    devtools.throttle(browser, -1)
    midway = [s for s in seen if 0 < s[1] < 100 and s[2].endswith(f"{int(s[1])} %")]
    failures += report(len(midway) >= 2 and midway[-1][1] > midway[0][1],
                       f"while the program downloads, the bar shows its percentage, growing "
                       f"({', '.join(str(int(s[1])) for s in midway[:3])}... of {len(seen)} looks)")
    gone = devtools.wait_until(lambda: (browser.evaluate(state), browser.evaluate(devtools.WINDOW_BOX)),
                               lambda m: m[0] is not None and not m[0][0] and m[1] is not None, 10,
                               "the bar gone and the window there")
    failures += report(gone[0] is not None and not gone[0][0] and gone[1] is not None,
                       "once the program runs, the bar is gone and the window is there")
    return failures


def console_lines(browser):
    """The texts the page has logged to its console since the last call."""
    browser.evaluate("0")  # gathers the events that came meanwhile
    lines = [" ".join(str(a.get("value", "")) for a in e["params"]["args"])
             for e in browser.events if e["method"] == "Runtime.consoleAPICalled"]
    browser.events.clear()
    return lines


def check_timeline(browser, address):
    """gotario.html?timeline: the page's steps in their order, then the
    program's marks, the first frame's before the icon's, which on the web
    is decoded once the first frame is painted."""
    browser.events.clear()
    browser.navigate(f"{address}/gotario.html?timeline")
    steps = []
    deadline = time.monotonic() + 60
    while not any("application icon decoded" in line for line in steps):
        if time.monotonic() > deadline:
            print("# waited 60 s for the program's last mark, 'application icon decoded'")
            break
        time.sleep(0.1)
        steps += [line.split(" ms  ", 1)[1] for line in console_lines(browser) if " ms  " in line]
    page = [step for step in steps if step.startswith("page: ")]
    expected = ["page: the server answers for the program", "page: program compiled",
                "page: program instantiated, its main starts"]
    program = [step for step in steps if not step.startswith("page: ")]
    ordered = [s for s in page if s in expected] == expected
    frame_first = ("first frame painted" in program and "application icon decoded" in program
                   and program.index("first frame painted") < program.index("application icon decoded"))
    return report(ordered and frame_first and program[:1] == ["application object"],
                  f"the timeline has the page's steps in order, then the program's marks, the first frame "
                  f"before the icon ({', '.join(steps)})")


def check_document(browser, address):
    failures = 0
    document = browser.evaluate(
        "(async () => { const icon = document.querySelector('link[rel=icon]');"
        " const manifest = document.querySelector('link[rel=manifest]');"
        " const answer = manifest ? await fetch(manifest.href) : null;"
        " const icons = icon ? await fetch(icon.href) : null;"
        " return { lang: document.documentElement.lang, title: document.title,"
        " icon: icon ? [icon.getAttribute('href'), icons.status, icons.headers.get('Content-Type')] : null,"
        " manifest: answer && answer.ok ? await answer.text() : null,"
        " html: document.documentElement.outerHTML,"
        " loaded: performance.getEntriesByType('resource').map(e => e.name) }; })()")
    failures += report(document["lang"] == "es", f"the page is in Spanish (lang {document['lang']!r})")
    failures += report(document["title"] == "Gotario", f"its title is Gotario ({document['title']!r})")
    failures += report(document["icon"] is not None and document["icon"][1] == 200
                       and document["icon"][2] == "image/png",
                       f"its icon is a picture the page serves ({document['icon']})")
    qt_logo = "qtlogo" in document["html"] or any("qtlogo" in name for name in document["loaded"])
    failures += report(not qt_logo, "no framework's logo is shown or loaded")
    try:
        manifest = json.loads(document["manifest"] or "null") or {}
    except json.JSONDecodeError:
        manifest = {}
    sizes = {icon.get("sizes") for icon in manifest.get("icons", []) if icon.get("type") == "image/png"}
    expected = {"name": "Gotario", "short_name": "Gotario", "lang": "es", "display": "standalone",
                "start_url": "gotario.html"}
    failures += report(all(manifest.get(k) == v for k, v in expected.items())
                       and {"192x192", "512x512"} <= sizes
                       and all(manifest.get(k, "").startswith("#") for k in ("theme_color", "background_color")),
                       f"the manifest makes it an app: {expected}, colours, icons {sorted(sizes)}")
    for icon in manifest.get("icons", []):
        side = int(icon["sizes"].split("x")[0])
        picture = browser.evaluate(
            f"(async () => {{ const b = await (await fetch({json.dumps(icon['src'])})).blob();"
            f" const i = await createImageBitmap(b); return [i.width, i.height]; }})()")
        failures += report(picture == [side, side], f"the icon {icon['src']} is {side} x {side} ({picture})")
    return failures


def check_refit(browser, width, height, path):
    """A smaller browser window: the program fits its window to it again, as
    on a small screen, whole and as large as it fits."""
    small = (round(width * 0.7), round(height * 0.8))
    browser.command("Emulation.setDeviceMetricsOverride", width=small[0], height=small[1], deviceScaleFactor=1,
                    mobile=False)
    box = devtools.wait_until(
        lambda: browser.evaluate(devtools.WINDOW_BOX),
        lambda box: box and box[0] >= 0 and box[1] >= 0 and box[0] + box[2] <= small[0]
        and box[1] + box[3] <= small[1], 10, f"the window fitted into {small[0]} x {small[1]}")
    browser.screenshot(path("page-small.png"))
    inside = bool(box) and box[0] >= 0 and box[1] >= 0 and box[0] + box[2] <= small[0] + 0.5 \
        and box[1] + box[3] <= small[1] + 0.5
    large = bool(box) and (box[2] >= 0.9 * small[0] or box[3] >= 0.8 * small[1])
    return report(inside and large, f"a browser window of {small[0]} x {small[1]} holds the whole window, fitted "
                                    f"to it ({[round(v) for v in box] if box else None})")


def check_prompt(browser, renderer, box, path):
    """The pointer over the shower: its prompt as wide as the renderer draws it."""
    scale = 2
    x, y, w, h = hotspot(renderer, "ducha")
    region = (x * scale, y * scale, 4 * w * scale, h * scale)
    expected = red_extent(path("expected-ducha@2.png"), region)

    def prompt():
        browser.screenshot(path("page-prompt.png"))
        crop(path("page-prompt.png"), box, scale, path("prompt.png"))
        return red_extent(path("prompt.png"), region)

    browser.mouse("mouseMoved", box[0] + x + w / 2, box[1] + y + h / 2)
    page = devtools.wait_for_frame(browser, prompt, bool, FRAME_TIMEOUT, "the shower's prompt")
    if not page or not expected:
        return report(False, f"the shower's prompt shows over it (page {page}, renderer {expected})")
    page_width, expected_width = page[1] - page[0], expected[1] - expected[0]
    return report(abs(page_width - expected_width) <= 2 and abs(page[0] - expected[0]) <= 2,
                  f"the shower's prompt is its designed width: {page_width} device pixels, "
                  f"the renderer's {expected_width}")


def check_caption(browser, box, path):
    """Créditos opens a box captioned with the program's name, as on the desktop."""
    x, y, w, h = 1088, 551, 75, 25  # btnCreditos
    browser.mouse("mouseMoved", box[0] + x - 20, box[1] + y - 20)
    browser.click(box[0] + x + w / 2, box[1] + y + h / 2)
    texts = devtools.wait_until(lambda: devtools.page_texts(browser), lambda texts: PROGRAM_NAME in texts, 10,
                                f"a box captioned {PROGRAM_NAME!r}")
    browser.screenshot(path("page-credits.png"))
    return report(PROGRAM_NAME in texts and "this.program" not in texts,
                  f"Créditos opens a box captioned {PROGRAM_NAME!r} (the page shows {texts[:6]})")


def report(passed, what):
    print(("ok   - " if passed else "FAIL - ") + what)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
