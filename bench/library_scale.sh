#!/usr/bin/env bash
# The program with a large library against the default one: 75 Bible versions
# (the library's KJV and 74 small versions compiled here, each of its own
# name) and 50 note sets (copies of the library's) beside the study modules,
# against the KJV alone with the same study modules. Times, as
# whole processes, the first start (modules looked for, Davuv.Ira and the
# desktop written, the Bible opened and shown), a later start on that
# desktop, and velmora-tool search; prints the median wall time and peak
# memory of each over the runs. Then the opening of a passage window on
# Psalm 119 in the program (bench/passage_gui_bench, in process) with the
# large library's modules added and without, in turns.
# Usage: bench/library_scale.sh [BUILDDIR] [RUNS]   (the library must be built)
set -euo pipefail
build="${1:-build}"
runs="${2:-5}"
library="$build/library"
tool="$(cd "$build" && pwd)/velmora-tool"
program="$(cd "$build" && pwd)/velmora"
[[ -f "$library/bibleKJV/text.dat" ]] || { echo "the library is not built in $library" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Both data directories hold the study modules; neither holds the other Bibles.
for dir in one many; do
    mkdir -p "$work/$dir"
    for m in "$library"/*; do
        name="$(basename "$m")"
        case "$name" in bible*|Davuv.Ira*|DeskTop.*) continue ;; esac
        ln -s "$(cd "$(dirname "$m")" && pwd)/$name" "$work/$dir/$name"
    done
    cp -al "$library/bibleKJV" "$work/$dir/bibleKJV"
done
source="$(dirname "$0")/../tests/install/small_version.txt"
for ((i = 1; i <= 74; i++)); do
    name="$(printf 'V%02d' "$i")"
    sed "s/^@name .*/@name $name/" "$source" >"$work/$name.txt"
    "$tool" build-version "$work/$name.txt" "$work/many/bible$name" >/dev/null
done
# Note sets: name ns0001 ... ns0050, each its eleven record folders and map.
for ((i = 1; i <= 50; i++)); do
    set="$(printf 'ns%04d' "$i")"
    for d in "$library"/notes[0-9][0-9]; do
        cp -al "$d" "$work/many/$set${d##*notes}"
    done
    cp "$library/notes.map" "$work/many/$set.map"
done

measure() {  # label, command...
    local label="$1"
    shift
    : >"$work/runs"
    for ((r = 1; r <= runs; r++)); do
        /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
        cat "$work/time" >>"$work/runs"
    done
    sort -n "$work/runs" | awk -v n="$runs" -v l="$label" 'NR == int((n + 1) / 2) {
        printf "%-34s %8.3f s %8.1f MB\n", l, $1, $2 / 1024 }'
}

export QT_QPA_PLATFORM=offscreen
for dir in one many; do
    data="$work/$dir"
    measure "$dir: first start to the Bible" bash -c \
        'rm -f "$1/Davuv.Ira" "$1"/Davuv.Ira.* "$1"/DeskTop.*; exec "$2" --data "$1" --quit-after-start' \
        _ "$data" "$program"
    measure "$dir: later start" "$program" --data "$data" --quit-after-start
    # A search is a few milliseconds: fifty of them are timed together.
    measure "$dir: 50 x velmora-tool search love" bash -c \
        'for i in $(seq 50); do "$2" --data "$1" search KJV love >/dev/null; done' _ "$data" "$tool"
done
echo "versions in the large library: $(grep -c '^ *2\?d=' "$work/many/Davuv.Ira" || true)"
echo "note sets in the large library: $(grep -c '^ *2\?n=' "$work/many/Davuv.Ira" || true)"

# Opening a passage window: the GUI benchmark's own data directory, with the
# large library's modules linked in (VELMORA_BENCH_EXTRA) and without.
bench="$(cd "$build" && pwd)/bench/passage_gui_bench"
if [[ -x "$bench" ]]; then
    for ((r = 1; r <= runs; r++)); do
        for dir in one many; do
            extra=""
            [[ "$dir" == many ]] && extra="$work/many"
            (cd "$build" && VELMORA_BENCH_EXTRA="$extra" "$bench" --benchmark_filter=OpenPsalm119 \
                --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null) |
                awk -v d="$dir" '/_median/ { print d, $4 }' >>"$work/open"
        done
    done
    for dir in one many; do
        sort -k2 -n "$work/open" | awk -v d="$dir" '$1 == d { v[n++] = $2 }
            END { printf "%-34s %8.1f ms (CPU, median of %d)\n", d ": open Psalm 119", v[int(n / 2)], n }'
    done
fi
