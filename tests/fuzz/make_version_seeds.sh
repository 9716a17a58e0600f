#!/usr/bin/env bash
# Writes the seed corpus of version_files_fuzz: each source of seeds/ is
# compiled by velmora-tool in several file layouts, and the files of each
# version are joined into one input, each after a line "@@FILE NAME".
#   tests/fuzz/make_version_seeds.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")"
tool="../../${1:-build}/velmora-tool"
out=corpus/version_files_fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/seed-*
layouts=("" "--xref plain" "--xref flat --index 51" "--revision 7 --tokens words --index 67")
for src in seeds/version_*.src; do
    base=$(basename "$src" .src)
    for i in "${!layouts[@]}"; do
        dir="$work/$base-$i"
        # shellcheck disable=SC2086
        "$tool" build-version "$src" "$dir" ${layouts[$i]} >/dev/null
        for f in "$dir"/*; do
            [[ "$(basename "$f")" == id.dat ]] && continue
            printf '@@FILE %s\n' "$(basename "$f")"
            cat "$f"
        done >"$out/seed-$base-$i"
    done
done
ls "$out" | wc -l
