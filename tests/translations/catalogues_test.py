#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every catalogue is complete and says what its source says.

Usage: catalogues_test.py DESCRIPTION.json CATALOGUE.ts... [--lupdate LUPDATE SOURCE...]

Each catalogue has every entry finished (no unfinished, vanished or obsolete
one, no empty translation), each translation and each plural form keeps the
placeholders of its source (%1, %2, and %n where it is a plural), and all
catalogues hold the same entries. Every caption of the window's description
that is shown as written is among them. With lupdate, the texts collected from the
sources are exactly the catalogues' entries: a new text without a
translation, or a stale one, fails.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?n|\d+)")


def entries(path):
    """The catalogue's entries as {(context, source, comment): message element}."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def placeholders(text):
    # A sentence may name one twice (the terminal's in two languages).
    return sorted({p.replace("%L", "%") for p in PLACEHOLDER.findall(text or "")})


WORD = re.compile(r"[^\W\d_]+")
# A language near Spanish shares short runs with it by right ("se ajusta a",
# "está limitada a" in Portuguese); four words in a row of the source's own
# are a phrase left untranslated.
PHRASE = 4


def spanish_words(text):
    """The words of a text, lower case, without its names: placeholders,
    numbers, names written in capitals or with digits, dots or underscores
    (QT_FONT_DPI, Xft.dpi, DPI, MB), and the sentence in English for the
    terminal, a line of its own after the first or a gloss in parentheses at
    the end."""
    text = (text or "").split("\n")[0]
    text = re.sub(r"\s*\([^()]*\)\.?\s*$", "", text)
    words = []
    for token in text.split():
        if re.search(r"[\d_.%]", token.strip(".,:;!?¡¿\"'()")) or token.strip(".,:;()").isupper():
            words.append(None)  # a name: it ends a phrase
            continue
        words += [w.lower() for w in WORD.findall(token)]
    return words


def phrases(words):
    return {tuple(words[i:i + PHRASE]) for i in range(len(words) - PHRASE + 1) if None not in words[i:i + PHRASE]}


def spanish_left_in(source, form):
    """A phrase of the Spanish source that the translation keeps, or None."""
    kept = phrases(spanish_words(source)) & {p for line in (form or "").split("\n") for p in phrases(spanish_words(line))}
    return " ".join(sorted(kept)[0]) if kept else None


def problems_of(path, source_language="es"):
    problems = []
    translated = not os.path.basename(path).endswith(f"_{source_language}.ts")
    for (context, source, _), message in entries(path).items():
        where = f"{os.path.basename(path)}: {context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type")
        if kind:
            problems.append(f"{where} is {kind}")
            continue
        wanted = placeholders(source)
        if message.get("numerus") == "yes":
            forms = [form.text for form in translation.findall("numerusform")]
            if "%n" not in wanted:
                problems.append(f"{where} is a plural without %n")
        else:
            forms = [translation.text]
        for form in forms:
            if not form or not form.strip():
                problems.append(f"{where} has an empty translation")
            elif placeholders(form) != wanted:
                problems.append(f"{where}: {form!r} has placeholders {placeholders(form)}, its source {wanted}")
            elif translated and (kept := spanish_left_in(source, form)):
                problems.append(f"{where}: {form!r} keeps the Spanish \"{kept}\"")
    return problems


def captions_of(description):
    with open(description, encoding="utf-8") as file:
        form = json.load(file)
    # A number, or the component's own name, is a caption the window
    # replaces as it starts, never shown as written.
    texts = [form.get("caption", "")] + [c.get("caption", "") for c in form["components"]
                                         if c.get("caption", "") != c["name"]]
    return {(form["class"], text) for text in texts if text.strip() and not text.strip().isdigit()}


def collected(lupdate, sources, language):
    """The entries lupdate collects from the sources, as a new catalogue has them."""
    with tempfile.TemporaryDirectory() as folder:
        catalogue = os.path.join(folder, f"collected_{language}.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=TEXTO_DEL_USUARIO",
                        "-source-language", "es", "-target-language", language, *sources, "-ts", catalogue],
                       check=True)
        return set(entries(catalogue))


def main(arguments):
    lupdate, sources = None, []
    if "--lupdate" in arguments:
        at = arguments.index("--lupdate")
        lupdate, sources = arguments[at + 1], arguments[at + 2:]
        arguments = arguments[:at]
    description, catalogues = arguments[0], arguments[1:]
    problems = []
    keys = {path: set(entries(path)) for path in catalogues}
    first = catalogues[0]
    for path in catalogues:
        problems += problems_of(path)
        for key in sorted(keys[first] ^ keys[path]):
            problems.append(f"{os.path.basename(path)} and {os.path.basename(first)} differ in {key}")
    sources_of_captions = {(context, source) for context, source, _ in keys[first]}
    for context, caption in sorted(captions_of(description) - sources_of_captions):
        problems.append(f"the description's caption {caption!r} ({context}) is in no catalogue")
    if lupdate:
        if not shutil.which(lupdate) and not os.path.exists(lupdate):
            problems.append(f"{lupdate} cannot be run")
        else:
            texts = collected(lupdate, sources, "en")
            for key in sorted(texts - keys[first]):
                problems.append(f"the sources' text {key} is in no catalogue")
            for key in sorted(keys[first] - texts):
                problems.append(f"the catalogues' entry {key} is in no source")
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(catalogues)} catalogues of {len(keys[first])} entries: "
          + ("complete" if not problems else f"{len(problems)} problems"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
