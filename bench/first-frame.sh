#!/usr/bin/env bash
# Whole-process benchmark of the first frame: gotario-render from process start
# to the written PNG, against the reference full decode of the very same
# background JPEG by djpeg, in paired, alternating runs. Prints a Markdown
# table: medians, their ratio, peak resident memory, and the cost at larger
# device-pixel ratios.
#   bench/first-frame.sh [RUNS]      (default 31 pairs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}

scripts/install-deps.sh bench >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

render=build/bench/tools/gotario-render
jpeg=build/bench/assets/fondo.jpg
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
peak_kib() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Warm the page cache and the font cache before measuring.
"$render" "$out/warm.png" >/dev/null 2>&1
djpeg -outfile /dev/null "$jpeg"

: >"$out/render" ; : >"$out/djpeg"
for _ in $(seq "$runs"); do
    elapsed_us "$render" "$out/frame.png" >>"$out/render"
    elapsed_us djpeg -outfile /dev/null "$jpeg" >>"$out/djpeg"
done
render_us=$(median <"$out/render")
djpeg_us=$(median <"$out/djpeg")
render_mem=$(for _ in 1 2 3 4 5; do peak_kib "$render" "$out/frame.png"; done | median)
djpeg_mem=$(for _ in 1 2 3 4 5; do peak_kib djpeg -outfile /dev/null "$jpeg"; done | median)

echo "First frame, whole process, median of $runs paired runs ($(nproc) cores):"
echo
echo "| program | median | ratio to djpeg | peak resident memory |"
echo "| --- | --- | --- | --- |"
echo "| gotario-render at 96 DPI | $(ms "$render_us") ms | $(awk -v a="$render_us" -v b="$djpeg_us" 'BEGIN { printf "%.2f", a / b }') | $(mib "$render_mem") MiB |"
echo "| djpeg -outfile /dev/null, the same background | $(ms "$djpeg_us") ms | 1.00 | $(mib "$djpeg_mem") MiB |"
echo
echo "| device-pixel ratio | window pixels | median | ratio to djpeg | peak resident memory |"
echo "| --- | --- | --- | --- | --- |"
for scale in 1 1.5 2 3; do
    : >"$out/scaled"
    for _ in $(seq $(((runs + 2) / 3))); do
        QT_SCALE_FACTOR=$scale elapsed_us "$render" "$out/frame.png" >>"$out/scaled"
    done
    us=$(median <"$out/scaled")
    mem=$(for _ in 1 2 3; do QT_SCALE_FACTOR=$scale peak_kib "$render" "$out/frame.png"; done | median)
    size=$(QT_SCALE_FACTOR=$scale "$render" "$out/size.png" >/dev/null 2>&1; file "$out/size.png" | grep -oE '[0-9]+ x [0-9]+')
    echo "| $scale | $size | $(ms "$us") ms | $(awk -v a="$us" -v b="$djpeg_us" 'BEGIN { printf "%.2f", a / b }') | $(mib "$mem") MiB |"
done
