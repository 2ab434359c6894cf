#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web version's first frame, as a pupil meets it: build/web served from
# 127.0.0.1 with its brotli and gzip copies sent as Content-Encoding where the
# browser accepts them, opened in headless Chromium with a fresh profile for
# every run (bench/web_first_frame.py drives it through the DevTools
# protocol). Prints the median, min and max over RUNS runs of
#   - the bytes a first visit transfers in all (every request of the page, its
#     encoded length; and the bodies the server sent, a service worker's too),
#   - the seconds from navigation to the program's window, served from this
#     machine and at 10 Mbit/s with 40 ms latency (Chromium's own throttling),
#   - the same on a second visit with the server stopped and the network cut,
#     which only a service worker that keeps the files can answer,
#   - the peak resident memory (VmHWM) of the page's renderer process,
# beside the targets, and the sizes of the files served.
#   bench/web-first-frame.sh [RUNS]      (default 7 runs of each)
#   WEB=FOLDER bench/web-first-frame.sh  another build's folder (build/web unless given)
# The folder is built with scripts/web.sh first when it has no page yet.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
web=${WEB:-build/web}

scripts/install-deps.sh web >/dev/null
if [ ! -f "$web/gotario.html" ]; then
    [ "$web" = build/web ] || { echo "web-first-frame.sh: $web has no gotario.html" >&2; exit 1; }
    scripts/web.sh
fi
for name in gotario.wasm gotario.js; do
    [ -f "$web/$name.br" ] || echo "web-first-frame.sh: $web/$name has no brotli copy: it is sent as it is" \
                                   "(GOTARIO_WEB_COMPRESS=0 leaves the copies out)" >&2
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR == 0) ? "" : (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
minimum() { sort -g | head -1; }
maximum() { sort -g | tail -1; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.0f MiB", k / 1024 }'; }
s() { awk -v t="$1" 'BEGIN { printf "%.2f s", t }'; }
# field KIND NAME: one field of every run of a kind, one a line, runs that did
# not reach the window left out.
field() {
    /usr/bin/python3 -c '
import json, sys
for line in open(sys.argv[1]):
    value = json.loads(line).get(sys.argv[2])
    if value is not None:
        print(value)' "$out/$1.json" "$2"
}
# summary KIND NAME UNIT: "median (min..max)" of a field, in its unit.
summary() {
    local values
    values=$(field "$1" "$2")
    [ -n "$values" ] || { echo "none"; return; }
    echo "$("$3" "$(median <<<"$values")") ($("$3" "$(minimum <<<"$values")")..$("$3" "$(maximum <<<"$values")"))"
}

for kind in local throttled offline; do
    : >"$out/$kind.json"
    for _ in $(seq "$runs"); do
        bench/web_first_frame.py "$web" "$kind" >>"$out/$kind.json"
    done
done

echo "The web version's first visit, $runs runs of each in headless $(chromium --version 2>/dev/null | head -1)"
echo "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)); median (min..max)."
echo
echo "| measure | median (min..max) | target |"
echo "| --- | --- | --- |"
echo "| bytes transferred, first visit | $(summary local bytes mb) | ≤ 4 MB |"
echo "| bodies the server sent, first visit (a service worker's requests too) | $(summary local server_bytes mb) | |"
echo "| window after navigation, from this machine | $(summary local seconds s) | ≤ 0.6 s |"
echo "| window at 10 Mbit/s, 40 ms | $(summary throttled seconds s) | ≤ 4.5 s |"
echo "| the program downloaded at 10 Mbit/s, 40 ms | $(summary throttled download_seconds s) | |"
offline=$(summary offline seconds s)
if [ "$offline" = none ]; then
    offline="not measurable: $(/usr/bin/python3 -c 'import json, sys; print(json.loads(open(sys.argv[1]).readline())["failure"])' "$out/offline.json")"
fi
echo "| window on a second visit, network cut | $offline | ≤ 0.6 s |"
echo "| peak memory of the page's renderer (VmHWM) | $(summary local peak_kib mib) | |"
echo "| encodings sent, first visit | $(/usr/bin/python3 -c 'import json, sys; print(", ".join(f"{k} {v}" for k, v in json.loads(open(sys.argv[1]).readline())["encodings"].items()))' "$out/local.json") | |"
echo
echo "| file | bytes | brotli | gzip |"
echo "| --- | --- | --- | --- |"
for file in "$web"/*; do
    case "$file" in *.br|*.gz) continue ;; esac
    name=$(basename "$file")
    br=$([ -f "$file.br" ] && stat -c %s "$file.br" || echo -)
    gz=$([ -f "$file.gz" ] && stat -c %s "$file.gz" || echo -)
    echo "| $name | $(stat -c %s "$file") | $br | $gz |"
done
