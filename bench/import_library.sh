#!/usr/bin/env bash
# Times the import of each default Bible (export with mod2imp, convert,
# compile) and compares the version directory's size with the export's.
# Usage: bench/import_library.sh [BUILDDIR]
set -euo pipefail
build="${1:-build}"
tool="$build/velmora-tool"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%-8s %10s %12s %12s %8s\n' version seconds export-bytes module-bytes ratio
for pair in KJV:engKJV2006eb WEB:engWEB2015eb RV1909:spaRV1909eb; do
    name="${pair%%:*}"
    module="${pair##*:}"
    start=$(date +%s.%N)
    "$tool" --data "$work" library --only "$name" >/dev/null
    end=$(date +%s.%N)
    mod2imp "$module" > "$work/$name.imp" 2>/dev/null
    imp=$(stat -c %s "$work/$name.imp")
    mod=$(du -sb "$work/bible$name" | cut -f1)
    awk -v n="$name" -v s="$start" -v e="$end" -v i="$imp" -v m="$mod" \
        'BEGIN { printf "%-8s %10.2f %12d %12d %7.1f%%\n", n, e - s, i, m, 100 * m / i }'
done
