#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web version as the browser gives it to a screen reader: Chromium's own
accessibility tree from the first frame on, with no button to press first;
the seven uses, Reiniciar and Créditos as buttons, the table's rows and the
tank as text, the title a heading and the pictures images, every element of
the page with an id of its own; after a use by pointer, the live region
tells the use's total and the liters left and the tree shows the new total;
a use pressed through the tree (as a screen reader's activate) and
Reiniciar pressed so are done, and the tree follows.
   accessibility_test.py WEB-FOLDER RENDERER OUT-FOLDER"""

import collections
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from shower_test import hotspot, report  # noqa: E402

USES = ["Inodoro", "Ducha", "Patio", "Auto", "Lavarropa", "Lavamanos", "Cocina"]


def tree_text(nodes):
    """The tree as a screen reader would list it: each node's role, name and value."""
    lines = []
    for role, name, node in nodes:
        value = node.get("value", {}).get("value")
        if role != "InlineTextBox" and (role not in ("generic", "none") or name):
            lines.append(f"{role}: {name!r}" + (f" = {value!r}" if value else ""))
    return "\n".join(lines)


def find(nodes, role, name):
    """The node of that role named so; a text is named by its value."""
    return next((n for r, nm, n in nodes if r == role and (nm or n.get("value", {}).get("value")) == name), None)


def wait_for_node(browser, role, name, timeout=15):
    return devtools.wait_until(lambda: devtools.ax_nodes(browser), lambda nodes: find(nodes, role, name), timeout,
                               f"a {role} {name!r} in the accessibility tree", interval=0.1)


def live_region(browser, nodes):
    """The text of the page's live regions, as Chromium's tree holds it."""
    by_id = {n["nodeId"]: n for _, _, n in nodes}
    texts = []
    for _, _, n in nodes:
        live = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
        if live.get("live") in ("polite", "assertive") and n.get("role", {}).get("value") == "status":
            stack, words = list(n.get("childIds", [])), []
            while stack:
                child = by_id.get(stack.pop(0))
                if child is None:
                    continue
                if child.get("role", {}).get("value") == "StaticText":
                    words.append(child.get("name", {}).get("value", ""))
                stack[:0] = child.get("childIds", [])
            texts.append("".join(words))
    return texts


def wait_for_sentence(browser, sentence, timeout=15):
    # Looked at often: the live region keeps a sentence for a few seconds.
    return devtools.wait_until(lambda: live_region(browser, devtools.ax_nodes(browser)),
                               lambda said: sentence in said, timeout, f"the live region to say {sentence!r}",
                               interval=0.02)


def main():
    folder, renderer, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    subprocess.run([renderer, path("expected-first.png")], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                   check=True, stderr=subprocess.DEVNULL)
    size = subprocess.run(["identify", "-format", "%w %h", path("expected-first.png")],
                          check=True, capture_output=True, text=True).stdout.split()

    server, address = devtools.serve(folder)
    browser = devtools.Browser()
    failures = 0
    try:
        browser.command("Runtime.enable")
        browser.command("DOM.enable")
        browser.command("Accessibility.enable")
        browser.command("Emulation.setDeviceMetricsOverride", width=int(size[0]), height=int(size[1]),
                        deviceScaleFactor=1, mobile=False)
        browser.navigate(f"{address}/gotario.html")
        box = devtools.window_box(browser)
        if not box:
            browser.screenshot(path("no-window.png"))
            print("FAIL - the program shows no window within 60 s (see no-window.png)")
            return 1

        # Nothing pressed first: the tree is there from the start.
        nodes = wait_for_node(browser, "button", "Reiniciar")
        with open(path("tree-first.txt"), "w") as f:
            f.write(tree_text(nodes) + "\n")
        for name in ("Reiniciar", "Créditos", "Información, tecla I"):
            failures += report(find(nodes, "button", name) is not None, f"{name!r} is a button (tree-first.txt)")
        uses = [nm for r, nm, _ in nodes if r == "button" and re.fullmatch(r"\w+: usar \d+ litros, tecla \d", nm)]
        # In the window's order, as on the desktop: the order they were made in.
        failures += report(sorted(u.split(":")[0] for u in uses) == sorted(USES)
                           and "Ducha: usar 65 litros, tecla 2" in uses,
                           f"the seven uses are buttons named by use, liters and key: {uses}")
        rows = [u for u in USES if find(nodes, "paragraph", f"{u}: 0 litros")]
        failures += report(rows == USES, f"each row of the table is one text, with its total: {rows}")
        failures += report(find(nodes, "paragraph", "Tanque: quedan 650 litros") is not None,
                           "the tank is a text in liters: 'Tanque: quedan 650 litros'")
        headings = [nm for r, nm, _ in nodes if r == "heading"]
        failures += report(len(headings) == 1, f"the title is a heading: {headings}")
        images = [nm for r, nm, _ in nodes if r == "image"]
        failures += report(len(images) == 2 and all(images), f"the two pictures are images with names: {images}")

        ids = browser.evaluate(devtools.PAGE_IDS)
        repeated = [i for i, n in collections.Counter(ids).items() if n > 1]
        failures += report(not repeated and len(ids) > 20,
                           f"every element of the page has an id of its own ({len(ids)} ids; repeated: {repeated})")
        unnamed = browser.evaluate(
            "[...document.querySelector('#qt-shadow-container').shadowRoot"
            ".querySelectorAll('.qt-window-a11y-container > *')].filter(e => !e.id).length")
        failures += report(unnamed == 0, f"every element for screen readers has an id ({unnamed} have none)")

        x, y, w, h = hotspot(renderer, "ducha")
        browser.mouse("mouseMoved", box[0] + x + w / 2, box[1] + y + h / 2)
        browser.click(box[0] + x + w / 2, box[1] + y + h / 2)
        said = wait_for_sentence(browser, "Ducha: 65 litros. Quedan 585 litros.")
        failures += report("Ducha: 65 litros. Quedan 585 litros." in said,
                           f"after the shower by pointer, the live region says 'Ducha: 65 litros. Quedan 585 "
                           f"litros.': {said}")
        nodes = wait_for_node(browser, "paragraph", "Ducha: 65 litros")
        with open(path("tree-ducha.txt"), "w") as f:
            f.write(tree_text(nodes) + "\n")
        failures += report(find(nodes, "paragraph", "Ducha: 65 litros") is not None
                           and find(nodes, "paragraph", "Tanque: quedan 585 litros") is not None,
                           "after the shower the tree shows 'Ducha: 65 litros' and 'Tanque: quedan 585 litros'")

        devtools.ax_press(browser, find(nodes, "button", "Ducha: usar 65 litros, tecla 2"))
        said = wait_for_sentence(browser, "Ducha: 130 litros. Quedan 520 litros.")
        nodes = wait_for_node(browser, "paragraph", "Ducha: 130 litros")
        failures += report("Ducha: 130 litros. Quedan 520 litros." in said
                           and find(nodes, "paragraph", "Tanque: quedan 520 litros") is not None,
                           f"the shower pressed through the tree is used: 130 and 520, told and shown: {said}")

        devtools.ax_press(browser, find(nodes, "button", "Reiniciar"))
        restart = "Tanque lleno: quedan 650 litros. Todos los totales en 0 litros."
        said = wait_for_sentence(browser, restart)
        nodes = wait_for_node(browser, "paragraph", "Ducha: 0 litros")
        with open(path("tree-restart.txt"), "w") as f:
            f.write(tree_text(nodes) + "\n")
        failures += report(restart in said and find(nodes, "paragraph", "Ducha: 0 litros") is not None
                           and find(nodes, "paragraph", "Tanque: quedan 650 litros") is not None,
                           f"Reiniciar pressed through the tree fills the tank, told and shown: {said}")
        browser.screenshot(path("page-restart.png"))
    finally:
        browser.close()
        server.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
