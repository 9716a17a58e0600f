#!/usr/bin/env bash
# The GUI benchmarks run whole on the default library and end as the program
# does, with exit status 0 (a crash while Qt is taken apart at exit shows as
# signal 11 after every result was printed). Skipped (77) without the library.
#   bench/gui_ends_cleanly.sh BUILDDIR
set -u
build=${1:?usage: gui_ends_cleanly.sh BUILDDIR}
# The benchmarks find the program's data folder from the build folder.
cd "$build" || exit 1
build=.
[ -f "$build/library/bibleKJV/text.dat" ] || { echo "the default library is not built"; exit 77; }
export QT_QPA_PLATFORM=offscreen
status=0
for bench in passage_gui_bench search_gui_bench; do
    "$build/bench/$bench" --benchmark_min_time=0.01 > "$build/bench/$bench.log" 2>&1
    rc=$?
    if [ "$rc" != 0 ]; then
        echo "$bench ended with status $rc (log: $build/bench/$bench.log)"
        status=1
    elif grep -q "ERROR OCCURRED" "$build/bench/$bench.log"; then
        echo "$bench: a benchmark failed (log: $build/bench/$bench.log)"
        status=1
    fi
done
exit $status
