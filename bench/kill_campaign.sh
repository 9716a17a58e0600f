#!/usr/bin/env bash
# Kills velmora-tool with SIGKILL at a random moment while it writes, run
# after run, and checks that every file it was writing is afterwards either
# the old one or the whole new one (a campaign, not a unit test):
#   - a verse-list export over an existing list (all of the library's KJV),
#   - the first desktop and configuration a start writes (velmora-tool config).
#   bench/kill_campaign.sh BUILDDIR [RUNS]
# Needs the default library in BUILDDIR/library (scripts/build-library).
set -u
build=$(cd "${1:?usage: kill_campaign.sh BUILDDIR [RUNS]}" && pwd)
runs=${2:-100}
tool="$build/velmora-tool"
library="$build/library"
[ -f "$library/bibleKJV/text.dat" ] || { echo "the default library is not built"; exit 77; }
work=$(mktemp -d /tmp/velmora-kill-XXXXXX)
trap 'rm -rf "$work"' EXIT
source=$(cd "$(dirname "$0")/.." && pwd)/data

# Kills the command after a random delay of up to $1 milliseconds; counts
# in $killed the runs that were still going when the kill came.
killed=0
killed_run() {
    local most=$1
    shift
    local delay
    delay=$(awk -v r=$RANDOM -v m="$most" 'BEGIN { printf "%.3f", (r % m) / 1000 }')
    "$@" > /dev/null 2>&1 &
    local pid=$!
    sleep "$delay"
    kill -9 "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    [ $? = 137 ] && killed=$((killed + 1))
}

leftovers() { find "$1" -maxdepth 1 \( -name '*.$$$' -o -name '*.new' \) | wc -l; }

# Verse-list export: the old list is the first chapter, the new one the whole Bible.
mkdir -p "$work/data"
ln -s "$library/bibleKJV" "$work/data/bibleKJV"
list="$work/verse.lst"
# Every book of the Bible, by its chapters.
whole=()
for book in Gen:50 Exo:40 Lev:27 Num:36 Deu:34 Jos:24 Judg:21 Rut:4 1Sa:31 2Sa:24 1Ki:22 2Ki:25 \
    1Ch:29 2Ch:36 Ezr:10 Neh:13 Est:10 Job:42 Psa:150 Pro:31 Ecc:12 Son:8 Isa:66 Jer:52 \
    Lam:5 Eze:48 Dan:12 Hos:14 Joe:3 Amo:9 Oba:1 Jon:4 Mic:7 Nah:3 Hab:3 Zep:3 Hag:2 Zec:14 \
    Mal:4 Mat:28 Mar:16 Luk:24 Joh:21 Act:28 Rom:16 1Co:16 2Co:13 Gal:6 Eph:6 Php:4 Col:4 \
    1Th:5 2Th:3 1Ti:6 2Ti:4 Tit:3 Phm:1 Heb:13 Jas:5 1Pe:5 2Pe:3 1Jo:5 2Jo:1 3Jo:1 Jude:1 Rev:22; do
    whole+=("${book%%:*} 1-${book##*:}")
done
"$tool" --data "$work/data" verselist export KJV "$work/old.lst" "Gen 1" > /dev/null || exit 1
"$tool" --data "$work/data" verselist export KJV "$work/new.lst" "${whole[@]}" > /dev/null || exit 1
old=0 new=0 other=0 halves=0
for _ in $(seq 1 "$runs"); do
    cp "$work/old.lst" "$list"
    killed_run 60 "$tool" --data "$work/data" verselist export KJV "$list" "${whole[@]}"
    if cmp -s "$list" "$work/old.lst"; then old=$((old + 1))
    elif cmp -s "$list" "$work/new.lst"; then new=$((new + 1))
    else other=$((other + 1)); fi
    # A half-written list beside it is what the next export writes over.
    for f in "$work"/verse.lst.*; do [ -e "$f" ] && halves=$((halves + 1)); done
    rm -f "$work"/verse.lst.*
done
echo "verse-list export, $runs runs ($killed killed while running): old $old, new $new," \
    "neither $other; a half-written verse.lst.\$\$\$ beside it $halves times"
killed=0

# The first start's Davuv.Ira and DeskTop.000: absent, or whole.
whole=0 absent=0 broken=0 left=0 stay=0
for _ in $(seq 1 "$runs"); do
    rm -rf "$work/start"
    mkdir -p "$work/start"
    ln -s "$library/bibleKJV" "$work/start/bibleKJV"
    killed_run 40 "$tool" --data "$work/start" config --source "$source"
    left=$((left + $(leftovers "$work/start")))
    state=whole
    for f in Davuv.Ira DeskTop.000; do
        if [ ! -e "$work/start/$f" ]; then
            [ "$state" = whole ] && state=absent
        fi
    done
    if [ -e "$work/start/DeskTop.000" ] &&
        ! "$tool" desktop show "$work/start/DeskTop.000" > /dev/null 2>&1; then
        state=broken
    fi
    if [ -e "$work/start/Davuv.Ira" ] && ! grep -q '^; VLRVersion=703' "$work/start/Davuv.Ira"; then
        state=broken
    fi
    # The next start must go through on whatever was left.
    "$tool" --data "$work/start" config --source "$source" > /dev/null 2>&1 || state=broken
    stay=$((stay + $(leftovers "$work/start")))
    find "$work/start" -maxdepth 1 -name '*.$$$' -printf '%f\n' >> "$work/names"
    case $state in
        whole) whole=$((whole + 1)) ;;
        absent) absent=$((absent + 1)) ;;
        *) broken=$((broken + 1)) ;;
    esac
done
echo "first start (Davuv.Ira, DeskTop.000), $runs runs ($killed killed while running):" \
    "both whole $whole," \
    "one or both not yet written $absent, damaged or next start failed $broken," \
    "temporary files left by the kills $left, still there after the next start $stay" \
    "($(sort "$work/names" 2> /dev/null | uniq -c | tr '\n' ' '))"
