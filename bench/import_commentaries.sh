#!/usr/bin/env bash
# Times the import of the library's commentaries (export with mod2imp,
# convert, write the note set) and prints each set's peak memory and size:
# on disk (blocks taken) and the bytes of its files, beside the export's.
# Needs the KJV of BUILDDIR/library (scripts/build-library).
# Usage: bench/import_commentaries.sh [BUILDDIR]
set -euo pipefail
build="${1:-build}"
tool="$build/velmora-tool"
kjv="$(cd "$build/library/bibleKJV" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%-10s %8s %9s %12s %10s %12s\n' set seconds peak-MB export-bytes disk-KB file-bytes
run() {
    local label="$1" only="$2"
    shift 2
    rm -rf "$work/data" && mkdir -p "$work/data" && ln -s "$kjv" "$work/data/bibleKJV"
    /usr/bin/time -f '%e %M' -o "$work/time" "$tool" --data "$work/data" library --only "$only" \
        >/dev/null
    read -r seconds kb <"$work/time"
    local export=0 disk=0 bytes=0
    for pair in "$@"; do
        local set="${pair%%:*}" module="${pair##*:}"
        mod2imp "$module" >"$work/export.imp" 2>/dev/null
        export=$((export + $(stat -c %s "$work/export.imp")))
        local files=("$work/data/${set:0:6}"?? "$work/data/$set".*)
        disk=$((disk + $(du -sk "${files[@]}" | awk '{s += $1} END {print s}')))
        bytes=$((bytes + $(du -sb "${files[@]}" | awk '{s += $1} END {print s}')))
    done
    awk -v l="$label" -v s="$seconds" -v k="$kb" -v x="$export" -v d="$disk" -v b="$bytes" \
        'BEGIN { printf "%-10s %8.2f %9.1f %12d %10d %12d\n", l, s, k / 1024, x, d, b }'
}
run Scofield Scofield Scofield:Scofield
run TDavid TDavid TDavid:TDavid
run both commentaries Scofield:Scofield TDavid:TDavid
