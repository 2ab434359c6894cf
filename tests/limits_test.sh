#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program at the machine's hard limits: started under address-space
# limits (ulimit -v) from far too small to enough, it either opens its window
# or ends within seconds with a sentence and a non-zero status; never a hang,
# an abort or a crash. On a system with no font at all, it says so once and
# draws its text with the faces it carries.
#   limits_test.sh PATH/TO/gotario PATH/TO/gotario-render
set -uo pipefail
program=$(realpath "$1")
render=$(realpath "$2")
for tool in Xvfb xdotool compare; do
    command -v "$tool" >/dev/null || { echo "limits_test: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done
work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work"

failures=0
source "$(dirname "$(realpath "$0")")/lib/checks.sh"
source "$(dirname "$(realpath "$0")")/lib/virtual-display.sh"
one_of() {  # one_of VALUE CHOICE...
    local value=$1; shift
    for choice; do [ "$value" = "$choice" ] && return 0; done
    return 1
}
start_virtual_display "$work" 1400x1000x24 || exit 1
export QT_QPA_PLATFORM=xcb

no_window() { ! xdotool search --onlyvisible --name '^Gotario$' >/dev/null 2>&1; }

# Starts the program under a limit of MB megabytes of address space; sets
# status to its exit status, or to "window" when its window shows (and then
# ends it), or to "hung" when it neither ends nor shows one in 30 seconds.
start_limited() {  # start_limited MB
    (ulimit -v $(($1 * 1024)) && exec "$program") >"$work/out" 2>&1 &
    local app=$! end=$((SECONDS + 30))
    status=hung
    while [ "$SECONDS" -lt "$end" ]; do
        if ! kill -0 "$app" 2>/dev/null; then
            status=0
            wait "$app" || status=$?
            return
        fi
        if ! no_window; then
            status=window
            break
        fi
        sleep 0.1
    done
    [ "$status" = window ] || echo "       gave up after 30 seconds waiting for the program to end or show its window"
    kill -9 "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    # Its window gone from the X server too, so that the next start is not taken for this one.
    end=$((SECONDS + 30))
    until no_window; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "FAIL - gave up after 30 seconds waiting for the ended program's window to leave the X server"
            exit 1
        fi
        sleep 0.1
    done
}

# Below the least the start needs, the program says so before the windowing
# system starts; below what the system's loader needs, the loader says so.
# The address sanitizer reserves terabytes of address space for its own
# bookkeeping: under it no limit of address space can be tried.
if grep -q __asan_init "$program"; then
    echo "skip - the limits of address space: the program is built with the address sanitizer"
else
    for mb in 40 60 80 100 105 110 115 120 150 200 260 300 383; do
        start_limited "$mb"
        lines=$(wc -l <"$work/out")
        check "ulimit -v of $mb MB: the program ends, status 1 or the loader's 127 (got $status)" \
            one_of "$status" 1 127
        check "ulimit -v of $mb MB: one line says why ($lines lines: $(head -c 200 "$work/out"))" [ "$lines" -eq 1 ]
        if [ "$status" = 1 ]; then
            check "ulimit -v of $mb MB: the line names the limit and the least" \
                grep -q "limitada a $mb MB (ulimit -v) y necesita al menos 384 MB" "$work/out"
        fi
    done

    # From the least on, the window opens; should memory still run out on the
    # way, it ends with its sentence, never an abort.
    for mb in 384 450 600; do
        start_limited "$mb"
        check "ulimit -v of $mb MB: the window opens, or the program ends with status 1 (got $status)" \
            one_of "$status" window 1
        check "ulimit -v of $mb MB: no abort from a thread" bash -c "! grep -q 'terminate called' '$work/out'"
    done
fi

# No font at all: fontconfig given a configuration that names no font folder.
cat >"$work/no-fonts.conf" <<EOF2
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work/font-cache</cachedir></fontconfig>
EOF2
no_fonts=(env FONTCONFIG_FILE="$work/no-fonts.conf")
QT_QPA_PLATFORM=offscreen "$render" "$work/fonts.png" ducha 2>/dev/null
QT_QPA_PLATFORM=offscreen "${no_fonts[@]}" "$render" "$work/no-fonts.png" ducha 2>"$work/render.err"
check "no fonts: the frame renders" [ -s "$work/no-fonts.png" ]
check "no fonts: one line on standard error ($(cat "$work/render.err"))" [ "$(wc -l <"$work/render.err")" -eq 1 ]
check "no fonts: ...saying so" grep -q "no font is installed" "$work/render.err"
# The same faces, hinted as fontconfig's defaults hint them: the glyphs'
# edges differ a little, boxes instead of letters would differ in some 20,000
# pixels.
differing=$(compare -metric AE -fuzz 50% "$work/fonts.png" "$work/no-fonts.png" null: 2>&1)
check "no fonts: the text is drawn, as with the system's fonts ($differing pixels differ)" [ "${differing%.*}" -lt 10000 ]
"${no_fonts[@]}" "$program" >"$work/out" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gotario$' | head -1)
check "no fonts: the program's window opens" [ -n "$window" ]
kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
check "no fonts: the program says so once ($(cat "$work/out"))" \
    [ "$(grep -c "no hay ninguna fuente instalada" "$work/out")" -eq 1 ]

[ "$failures" -eq 0 ] || { echo "$failures limit checks failed"; exit 1; }
echo "all limit checks passed"
