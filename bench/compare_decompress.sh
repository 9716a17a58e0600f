#!/usr/bin/env bash
# Our picture decompression beside gzip on the same 1 MB picture-like bitmap:
# compression ratios of our encoder and of gzip, gzip -d throughput, and the
# decompress_bench figures (ours and a plain memory copy).
#   bench/compare_decompress.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
bench="$build/bench/decompress_bench"
tool="$build/velmora-tool"
for f in "$bench" "$tool"; do
    [[ -x "$f" ]] || { echo "missing $f: build the decompress_bench and velmora-tool targets first" >&2; exit 1; }
done
command -v gzip >/dev/null || { echo "gzip is not installed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bmp="$work/picture.bmp"

# Our figures first; the run also writes the bitmap.
VELMORA_PICTURE_OUT="$bmp" "$bench" --benchmark_min_time=0.5 2>/dev/null | grep -E "^BM_|^Benchmark|^-" || true

"$tool" picture compress "$bmp" "$work/picture.vlr" >/dev/null
gzip -9 -c "$bmp" >"$work/picture9.gz"
gzip -6 -c "$bmp" >"$work/picture6.gz"

size() { stat -c %s "$1"; }
raw=$(size "$bmp")
ratio() { awk -v a="$1" -v b="$raw" 'BEGIN { printf "%.3f", a / b }'; }
echo
echo "input:          $raw bytes"
echo "ours (.VLR):    $(size "$work/picture.vlr") bytes, ratio $(ratio "$(size "$work/picture.vlr")")"
echo "gzip -6:        $(size "$work/picture6.gz") bytes, ratio $(ratio "$(size "$work/picture6.gz")")"
echo "gzip -9:        $(size "$work/picture9.gz") bytes, ratio $(ratio "$(size "$work/picture9.gz")")"

# gzip -d, timed in CPU seconds (user + system) so that a busy machine
# counts less: many runs of the whole program, then one process over many
# copies of the file (process start taken out).
TIMEFORMAT='%U %S'
runs=200
cpu=$( { time (for ((i = 0; i < runs; i++)); do gzip -d -c "$work/picture6.gz" >/dev/null; done); } 2>&1 )
awk -v c="$cpu" -v n="$runs" -v b="$raw" 'BEGIN { split(c, p, " "); t = (p[1] + p[2]) / n;
    printf "gzip -d:        %.2f ms CPU per run, %.1f MB/s of output (process start included)\n", t * 1000, b / t / 1e6 }'
copies=$work/many.gz
for ((i = 0; i < 50; i++)); do cat "$work/picture6.gz"; done >"$copies"
cpu=$( { time gzip -d -c "$copies" >/dev/null; } 2>&1 )
awk -v c="$cpu" -v b="$((raw * 50))" 'BEGIN { split(c, p, " "); t = p[1] + p[2];
    printf "gzip -d:        %.1f MB/s of output over 50 copies in one process\n", b / t / 1e6 }'
echo "(decompress_bench reports bytes_per_second in MiB/s of output, from CPU time)"
