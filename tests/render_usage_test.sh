#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The frame renderer's command line: --help prints the usage and writes no
# file, an unknown option is refused with the usage, and --timeline prints
# the start-up's marks up to the rendered frame.
#   render_usage_test.sh GOTARIO-RENDER
set -euo pipefail
render=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
fail() { echo "FAIL - $*" >&2; exit 1; }

"$render" --help >help.txt || fail "--help ended with status $?"
grep -q '^usage: gotario-render' help.txt || fail "--help printed no usage"
[ "$(ls)" = "help.txt" ] || fail "--help wrote files: $(ls | tr '\n' ' ')"

status=0
"$render" --frobnicate out.png 2>err.txt || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
grep -q "unknown option '--frobnicate'" err.txt || fail "an unknown option was not named"
[ ! -e out.png ] || fail "an unknown option still wrote the frame"

"$render" --timeline --no-write ducha 2>timeline.txt || fail "--timeline --no-write ended with status $?"
for mark in "platform started" "form: built, its pictures taken" "imgFondo.picture decoded" "frame rendered"; do
    grep -q "ms  .*$mark" timeline.txt || fail "the timeline lacks '$mark'"
done
# The uses, as scripts that drive the real program read them.
"$render" --list-uses >uses.tsv || fail "--list-uses ended with status $?"
grep -qxP 'ducha\tDucha\t65\t456\t432\t77\t24' uses.tsv || fail "--list-uses did not list the shower: $(cat uses.tsv)"
[ "$(head -1 uses.tsv | cut -f1)" = inodoro ] || fail "--list-uses did not start with the table's first use"
status=0
"$render" --list-uses out.png 2>/dev/null >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--list-uses with a frame to write ended with status $status, not 2"
echo "PASS - the renderer's usage, refusal, timeline and list of uses"
