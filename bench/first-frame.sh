#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-process benchmark of the first frame: gotario-render from process
# start to its end, the frame rendered in full but not encoded (the time
# measured is the start-up's, not a PNG encoder's), paired in alternating runs
# with the floor (the same window size, text and two buttons in a bare Qt
# Widgets program that renders its frame the same way) and with the
# reference full decode of the very same background JPEG by djpeg. At device-pixel ratios
# 1, 1.5, 2, 2.5 and 3 it prints the median, min and max of each, the ratios
# of the medians, and peak resident memory; then the median start-up timeline.
#   bench/first-frame.sh [RUNS]       (default 21 runs of each, at each ratio)
#   SCALES="1 2" bench/first-frame.sh      only at those ratios
#   OTHER="COMMAND" bench/first-frame.sh   also pairs another renderer (run as COMMAND OUT.png,
#                                          or as COMMAND --no-write if it is a gotario-render)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
read -r -a scales <<<"${SCALES:-1 1.5 2 2.5 3}"

scripts/install-deps.sh bench >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

render=build/bench/tools/gotario-render
floor=build/bench/bench/floor
jpeg=build/bench/assets/imgFondo.jpg
other=${OTHER:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out"

# Wall time of one run, in microseconds, read from the shell's own clock so
# that no other process runs inside the measured time.
elapsed_us() {
    local start end
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null 2>&1
    end=${EPOCHREALTIME/[.,]/}
    echo $((end - start))
}

# Peak resident memory of one run, in KiB.
peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
minimum() { sort -n | head -1; }
maximum() { sort -n | tail -1; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Warm the page cache and the font cache before measuring.
"$render" --no-write >/dev/null 2>&1
"$floor" --no-write >/dev/null 2>&1
djpeg -outfile /dev/null "$jpeg"

programs=(render floor djpeg)
[ -n "$other" ] && programs+=(other)
# measured MEASURE NAME SCALE: one run of a program at a device-pixel ratio,
# measured by elapsed_us or peak_kib.
measured() {
    local measure=$1 name=$2 scale=$3
    case "$name" in
        render) QT_SCALE_FACTOR=$scale "$measure" "$render" --no-write ;;
        floor) QT_SCALE_FACTOR=$scale "$measure" "$floor" --no-write ;;
        other)
            if [ "$(basename "${other%% *}")" = gotario-render ]; then
                QT_SCALE_FACTOR=$scale "$measure" $other --no-write
            else
                QT_SCALE_FACTOR=$scale "$measure" $other "$out/other.png"
            fi ;;
        djpeg) "$measure" djpeg -outfile /dev/null "$jpeg" ;;
    esac
}
run() { measured elapsed_us "$@"; }    # run NAME SCALE
memory() { measured peak_kib "$@"; }  # memory NAME SCALE
label() {
    case "$1" in
        render) echo "gotario-render" ;;
        floor) echo "floor (bare Qt Widgets window)" ;;
        other) echo "other build: $other" ;;
        djpeg) echo "djpeg -outfile /dev/null, the background" ;;
    esac
}

echo "First frame, whole process, $runs paired runs of each at each device-pixel ratio ($(nproc) cores)."
echo "Times in ms: median (min..max). Ratios are of the medians."
echo "The program, build/bench/app/gotario: $(stat -c %s build/bench/app/gotario) bytes."
echo
echo "| ratio | program | time | to the floor | to djpeg | peak resident memory | memory to the floor |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
for scale in "${scales[@]}"; do
    for p in "${programs[@]}"; do : >"$out/$p.times"; done
    for _ in $(seq "$runs"); do
        for p in "${programs[@]}"; do run "$p" "$scale" >>"$out/$p.times"; done
    done
    declare -A med mem
    for p in "${programs[@]}"; do
        med[$p]=$(median <"$out/$p.times")
        mem[$p]=$(for _ in 1 2 3 4 5; do memory "$p" "$scale"; done | median)
    done
    for p in "${programs[@]}"; do
        echo "| $scale | $(label "$p") | $(ms "${med[$p]}") ($(ms "$(minimum <"$out/$p.times")")..$(ms "$(maximum <"$out/$p.times")")) | $(ratio "${med[$p]}" "${med[floor]}") | $(ratio "${med[$p]}" "${med[djpeg]}") | $(mib "${mem[$p]}") MiB | $(ratio "${mem[$p]}" "${mem[floor]}") |"
    done
done

# Where the program's time goes: the median of each start-up mark over the
# runs (gotario-render --timeline), in milliseconds from the start of main().
echo
echo "Start-up timeline of gotario-render --no-write, median of $runs runs, ms from the start of main():"
echo
echo "| mark |$(printf ' ratio %s |' "${scales[@]}")"
echo "| --- |$(printf ' --- |%.0s' "${scales[@]}")"
timelines=()
for scale in "${scales[@]}"; do
    timelines+=("$out/timeline-$scale.txt")
    for _ in $(seq "$runs"); do
        QT_SCALE_FACTOR=$scale "$render" --timeline --no-write 2>&1 >/dev/null | grep ' ms  '
    done >"$out/timeline-$scale.txt"
done
# One row per mark, in the order of its median at ratio 1.
awk '
    FNR == 1 { file++ }
    {
        at = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); mark = $0
        times[mark, file] = times[mark, file] " " at
        seen[mark] = 1
    }
    function median(list,    n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n == 0 ? "" : (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2)
    }
    END {
        for (m in seen) {
            row = sprintf("%s\t| %s |", median(times[m, 1]), m)
            for (f = 1; f <= file; f++) row = row sprintf(" %.1f |", median(times[m, f]))
            print row
        }
    }' "${timelines[@]}" | sort -n | cut -f2
