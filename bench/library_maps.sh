#!/usr/bin/env bash
# Times the library's picture step (drawing the maps with GMT, turning them
# into bitmaps and compressing them; target: under 20 s) and prints each
# map's picture size and compressed size.
# Usage: bench/library_maps.sh [BUILDDIR]
set -euo pipefail
build="${1:-build}"
tool="$build/velmora-tool"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
start=$(date +%s.%N)
"$tool" --data "$work" library --only maps
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "picture step: %.2f s\n", e - s }'
printf '%-12s %12s %12s %8s\n' picture bitmap-bytes file-bytes ratio
for vlr in "$work"/image00/*.VLR; do
    "$tool" picture expand "$vlr" "$work/expanded.bmp" >/dev/null
    b=$(stat -c %s "$work/expanded.bmp")
    v=$(stat -c %s "$vlr")
    awk -v n="$(basename "$vlr")" -v b="$b" -v v="$v" \
        'BEGIN { printf "%-12s %12d %12d %7.1f%%\n", n, b, v, 100 * v / b }'
done
