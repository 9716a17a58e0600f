#!/usr/bin/env bash
# A start's writes on a disk that fills up part way (a campaign, not a unit
# test). The full disk is stood in for by a limit on the size of any file the
# process writes (prlimit --fsize): every write past it fails as on a full
# disk. For each limit, velmora-tool starts on a data folder
#   - fresh: the program's files there, no Davuv.Ira or DeskTop.000 yet;
#   - existing: a Davuv.Ira with a line of the person's own and a desktop;
#   - seeding: an empty folder, the program's files still to be copied;
# and afterwards each file is checked to be the old one or the whole new one,
# no temporary file is left, and the next start (without the limit) goes through.
#   bench/full_disk_campaign.sh BUILDDIR [STEP]
set -u
build=$(cd "${1:?usage: full_disk_campaign.sh BUILDDIR [STEP]}" && pwd)
step=${2:-25}
tool="$build/velmora-tool"
library="$build/library"
source=$(cd "$(dirname "$0")/.." && pwd)/data
[ -f "$library/bibleKJV/text.dat" ] || { echo "the default library is not built"; exit 77; }
command -v prlimit > /dev/null || { echo "prlimit (util-linux) is needed"; exit 77; }
work=$(mktemp -d /tmp/velmora-full-XXXXXX)
trap 'rm -rf "$work"' EXIT
trap '' XFSZ # a write past the limit fails instead of ending the process

start() { "$tool" --data "$work/d" config --source "$source"; }

prepare() {
    rm -rf "$work/d" && mkdir "$work/d" && ln -s "$library/bibleKJV" "$work/d/bibleKJV"
    [ "$1" = seeding ] && return
    start > /dev/null 2>&1
    if [ "$1" = fresh ]; then
        rm "$work/d/Davuv.Ira" "$work/d/DeskTop.000"
    else
        echo "; a line of the person's own" >> "$work/d/Davuv.Ira"
    fi
    cp "$work/d/Davuv.Ira" "$work/old.ira" 2> /dev/null
    cp "$work/d/DeskTop.000" "$work/old.dsk" 2> /dev/null
}

# old, new (whole) or bad, for one file.
state_of() {
    local file=$1 old=$2
    if [ ! -e "$file" ]; then echo absent
    elif [ -e "$old" ] && cmp -s "$file" "$old"; then echo old
    elif [ "${file##*/}" = DeskTop.000 ] && "$tool" desktop show "$file" > /dev/null 2>&1; then echo new
    elif [ "${file##*/}" = Davuv.Ira ] && grep -q '^; VLRVersion=703' "$file"; then echo new
    else echo bad; fi
}

for mode in fresh existing seeding; do
    most=1500
    [ "$mode" = seeding ] && most=16000 && step2=$((step * 10)) || step2=$step
    runs=0 bad=0 temps=0 failed_next=0 said=0 silent=0
    declare -A seen=()
    for ((limit = 0; limit <= most; limit += step2)); do
        rm -f "$work/old.ira" "$work/old.dsk"
        prepare "$mode"
        out=$(prlimit --fsize="$limit" "$tool" --data "$work/d" config --source "$source" 2>&1)
        rc=$?
        runs=$((runs + 1))
        a=$(state_of "$work/d/Davuv.Ira" "$work/old.ira")
        b=$(state_of "$work/d/DeskTop.000" "$work/old.dsk")
        seen["Davuv.Ira $a, DeskTop.000 $b"]=1
        [ "$a" = bad ] || [ "$b" = bad ] && bad=$((bad + 1))
        temps=$((temps + $(find "$work/d" -maxdepth 1 \( -name '*.$$$' -o -name '*.new' \) | wc -l)))
        # A file the start meant to write and could not is said (or the start fails).
        if [ "$rc" != 0 ] || grep -qi "could not\|unable\|failed" <<< "$out"; then said=$((said + 1))
        elif [ "$mode" != existing ] && { [ "$a" = absent ] || [ "$b" = absent ]; }; then
            silent=$((silent + 1))
        fi
        start > /dev/null 2>&1 || failed_next=$((failed_next + 1))
    done
    echo "$mode: $runs limits (0 to $most bytes, every $step2): damaged $bad," \
        "temporary files left $temps, a failure not said $silent, failure said $said," \
        "next start failed $failed_next"
    for s in "${!seen[@]}"; do echo "    $s"; done | sort
    unset seen
done
