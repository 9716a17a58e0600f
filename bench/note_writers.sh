#!/usr/bin/env bash
# Many velmora-tool note-write processes at once on notes of one record file,
# run after run: counts the writes that said they saved and did not, the
# writers turned away, and the notes nobody wrote that changed.
#   bench/note_writers.sh TOOL [RUNS] [WRITERS]
# TOOL is a velmora-tool; RUNS (default 60) runs of WRITERS (default 2)
# writers each, on Gen 1:1 to 1:WRITERS, beside four notes no one writes.
set -u
tool=${1:?usage: note_writers.sh TOOL [RUNS] [WRITERS]}
runs=${2:-60}
writers=${3:-2}
work=$(mktemp -d /tmp/velmora-writers-XXXXXX)
trap 'rm -rf "$work"' EXIT

{
    echo "@name TEST"
    echo "@book Gen | Genesis | Gen"
    echo "@book Matt | Matthew | Mat"
    echo "@nt Matt"
    for v in $(seq 1 20); do echo "Gen 1:$v Verse $v."; done
    echo "Matt 1:1 The book."
} > "$work/source.txt"
mkdir -p "$work/data"
"$tool" build-version "$work/source.txt" "$work/data/bibletest" > /dev/null || exit 1

note() { "$tool" --data "$work/data" note notes "Gen 1:$1" 2> /dev/null; }
write() { "$tool" --data "$work/data" note-write notes "Gen 1:$1" "$2"; }

saved=0 lost=0 refused=0 refusedSaved=0 otherFailures=0 damaged=0
for run in $(seq 1 "$runs"); do
    rm -rf "$work/data"/notes*
    # An empty presence map with radix 50 (0x50 0x00) makes the note set.
    { head -c 3888 /dev/zero; printf '\x50\x00'; } > "$work/data/notes.map"
    for v in 17 18 19 20; do
        printf 'bystander %s\nsecond line\n' "$v" > "$work/by$v.txt"
        write "$v" "$work/by$v.txt" || exit 1
    done
    pids=()
    for v in $(seq 1 "$writers"); do
        printf 'run %s writer %s\nwith a second line\n' "$run" "$v" > "$work/w$v.txt"
        write "$v" "$work/w$v.txt" > /dev/null 2> "$work/err$v" &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        v=$((i + 1))
        if wait "${pids[$i]}"; then rc=0; else rc=$?; fi
        got=$(note "$v")
        want=$(printf 'run %s writer %s\nwith a second line' "$run" "$v")
        if [ "$rc" = 0 ]; then
            saved=$((saved + 1))
            [ "$got" = "$want" ] || lost=$((lost + 1))
        elif grep -q "in use by another program" "$work/err$v"; then
            refused=$((refused + 1))
            [ "$got" = "$want" ] && refusedSaved=$((refusedSaved + 1))
        else
            otherFailures=$((otherFailures + 1))
        fi
    done
    for v in 17 18 19 20; do
        [ "$(note "$v")" = "$(printf 'bystander %s\nsecond line' "$v")" ] || damaged=$((damaged + 1))
    done
done
echo "runs $runs, writers $writers: saved $saved (lost afterwards $lost)," \
    "turned away $refused (of which saved all the same $refusedSaved)," \
    "other failures $otherFailures, bystander notes changed $damaged"
