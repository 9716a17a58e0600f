#!/usr/bin/env bash
# Times the whole default library build (velmora-tool library: the three
# Bibles and the study modules, into an empty data directory) and its peak
# memory, the way a first ./run builds it. Prints each run and the median.
# Usage: bench/library_build.sh [BUILDDIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-3}"
tool="$build/velmora-tool"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%4s %10s %10s %12s\n' run wall-s cpu-s peak-MB
for ((r = 1; r <= runs; r++)); do
    rm -rf "$work/data"
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$tool" --data "$work/data" library >/dev/null
    read -r wall user sys kb < "$work/time"
    awk -v r="$r" -v w="$wall" -v u="$user" -v s="$sys" -v k="$kb" \
        'BEGIN { printf "%4d %10.2f %10.2f %12.1f\n", r, w, u + s, k / 1024 }' | tee -a "$work/runs"
done
sort -k2 -n "$work/runs" | awk -v n="$runs" 'NR == int((n + 1) / 2) {
    printf "median %8.2f %10.2f %12.1f\n", $2, $3, $4 }'
