#!/usr/bin/env bash
# Installs the programs the way a user gets them and runs them from there:
#   install_test.sh prefix  BUILD SOURCE GUI   cmake --install into a temporary prefix
#   install_test.sh package BUILD SOURCE GUI   cpack -G DEB, then dpkg -x of the package
# (GUI is ON when the build has the desktop program.)
# Each installed tree is checked the same way: the files are there, the menu
# entry passes desktop-file-validate, the manual pages format without
# warnings and list every command the tool has, and velmora-tool (message,
# config, search) and the desktop program (offscreen) run from the tree with
# no help from the source checkout. The package's dependencies are checked
# against the libraries its programs link; the prefix run also checks the
# build tree's own copy of the data files.
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
gui=no
[[ "${4:-}" == ON ]] && gui=yes
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# What the programs see: none of our variables, a home of their own, and a
# working directory away from the checkout.
unset VELMORA_SOURCE VELMORA_HOME VELMORA_CD XDG_DATA_HOME
export HOME=$tmp/home
mkdir -p "$HOME"
cd "$tmp"

# The files below a prefix, relative to it, sorted.
tree_files() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }

case $mode in
prefix)
    cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
    prefix=$tmp/prefix
    ;;
package)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
        { cat "$tmp/cpack.log" >&2; exit 1; }
    debs=("$tmp"/pkg/*.deb)
    deb=${debs[0]}
    depends=$(dpkg-deb --field "$deb" Depends)
    [[ "$(dpkg-deb --field "$deb" Package)" == velmora ]] || fail "package name"
    dpkg -x "$deb" "$tmp/root"
    # Every library a packaged program links (its NEEDED entries, found as
    # the dynamic loader finds them) comes from a package the package
    # depends on.
    for program in "$tmp"/root/usr/bin/*; do
        libraries=$(ldd "$program" 2>/dev/null || true)
        for soname in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
            path=$(awk -v s="$soname" '$1 == s && $2 == "=>" {print $3}' <<<"$libraries")
            real=$(readlink -f "$path")
            owner=""
            for candidate in "$path" "${path#/usr}" "$real" "${real#/usr}"; do
                owner=$(dpkg -S "$candidate" 2>/dev/null | sed -n '1s/[:,].*//p' || true)
                [[ -n "$owner" ]] && break
            done
            [[ -n "$owner" ]] || { fail "$(basename "$program"): no package holds $soname"; continue; }
            [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
                fail "Depends lacks $owner ($soname of $(basename "$program")): $depends"
        done
    done
    # Every dependency and recommendation names a Debian package (installed
    # here: the libraries the programs run on, the texts of scripts/packages.txt).
    for pkg in $(dpkg-deb --field "$deb" Depends Recommends | sed 's/^[A-Za-z]*://' |
                 tr ',' '\n' | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
        dpkg-query -W "$pkg" >/dev/null 2>&1 || fail "no Debian package $pkg"
    done
    prefix=$tmp/root/usr
    # The package holds what cmake --install installs, no more, no less.
    cmake --install "$build" --prefix "$tmp/reference" >/dev/null
    diff <(tree_files "$tmp/reference") <(tree_files "$prefix") ||
        fail "the package's files differ from the installed tree's"
    [[ -z "$(find "$tmp/root" -mindepth 1 -maxdepth 1 ! -name usr)" ]] ||
        fail "the package installs outside /usr"
    ;;
*)
    echo "usage: install_test.sh prefix|package BUILD SOURCE [GUI]" >&2
    exit 2
    ;;
esac

tool=$prefix/bin/velmora-tool

# The program data files a start copies into the data directory (the
# library builder's own files, such as the list of places, stay where they are).
seeded=()
for f in "$source"/data/*; do
    case "${f##*/}" in
    [Ii]nstall.[Mm]sg | [Mm][Ee][Ss][Ss][Aa][Gg][Ee][Ss].* | [Hh][Ee][Ll][Pp].* | [Mm][Aa][Nn]00.*) seeded+=("$f") ;;
    esac
done

# The files a user gets.
expected=(bin/velmora-tool share/man/man1/velmora-tool.1.gz)
for f in "$source"/data/*; do expected+=("share/velmora/$(basename "$f")"); done
if [[ $gui == yes ]]; then
    expected+=(bin/velmora share/applications/velmora.desktop share/man/man1/velmora.1.gz)
    for size in 16 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/velmora.png")
    done
fi
for f in "${expected[@]}"; do
    [[ -e "$prefix/$f" ]] || fail "not installed: $f"
done
for f in "$source"/data/*; do
    cmp -s "$f" "$prefix/share/velmora/$(basename "$f")" || fail "data file differs: $f"
done

# The menu entry: valid, starting an installed program, with an installed icon.
if [[ $gui == yes ]]; then
    entry=$prefix/share/applications/velmora.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [[ -x "$prefix/bin/$exec_name" ]] || fail "Exec=$exec_name is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    # Each icon file is a PNG of the size its folder names.
    python3 - "$prefix/share/icons/hicolor" "$icon" <<'PY' || fail "icon files"
import pathlib, struct, sys
root, name = pathlib.Path(sys.argv[1]), sys.argv[2]
files = sorted(root.glob(f"*/apps/{name}.png"))
if not files:
    sys.exit(f"no {name}.png below {root}")
for f in files:
    data = f.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"{f}: not a PNG")
    w, h = struct.unpack(">II", data[16:24])
    if f"{w}x{h}" != f.parent.parent.name:
        sys.exit(f"{f}: {w}x{h}")
PY
fi

# The manual pages format without warnings; the tool's page has an entry
# for every command the tool lists.
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
    [[ -z "$warnings" ]] || fail "groff warnings in $page: $warnings"
done
manual=$(zcat "$prefix/share/man/man1/velmora-tool.1.gz" | groff -man -Tascii -P-cbou 2>/dev/null)
for command in $("$tool" --help | sed -n 's/^  \([a-z-]*\) .*/\1/p'); do
    grep -Eq "^       $command( |$)" <<<"$manual" || fail "the manual page lacks the command $command"
done

# velmora-tool from the installed tree. Before any start, `message` reads
# the program's own message file.
out=$("$tool" --data "$tmp/fresh" message 578) || fail "message 578 exits $?"
[[ "$out" == "New Desktop"* ]] || fail "message 578: $out"

mkdir -p "$tmp/d"
"$tool" build-version "$source/tests/install/small_version.txt" "$tmp/d/bibletest" >/dev/null ||
    fail "build-version"
out=$("$tool" --data "$tmp/d" config) || fail "config exits $?: $out"
grep -qx "engine start: 0" <<<"$out" || fail "config: $out"
grep -qxF "2d=\"$tmp/d/bibletest/|TEST\"" <<<"$out" || fail "config lacks the version: $out"
for f in "${seeded[@]}"; do
    cmp -s "$f" "$tmp/d/$(basename "$f")" || fail "config did not copy $(basename "$f")"
done
out=$("$tool" --data "$tmp/d" message 0) || fail "message 0 exits $?"
[[ -n "$out" ]] || fail "message 0 is empty"
out=$("$tool" --data "$tmp/d" search TEST earth) || fail "search exits $?"
[[ "$out" == $'2\nGenesis 1:1\nGenesis 1:2' ]] || fail "search: $out"

# $VELMORA_SOURCE still comes first.
mkdir -p "$tmp/own"
cp "$source/data/Install.Msg" "$tmp/own/"
printf '$$578 Own New Desktop\r\n' >"$tmp/own/MESSAGES.ENG"
"$tool" message-checksum "$tmp/own/MESSAGES.ENG" --fix >/dev/null
out=$(VELMORA_SOURCE=$tmp/own "$tool" --data "$tmp/fresh2" message 578) || fail "own message 578"
[[ "$out" == "Own New Desktop" ]] || fail "VELMORA_SOURCE is not used first: $out"

# The desktop program starts offscreen from the installed tree on a fresh
# data directory, takes its data files from there and quits by itself.
if [[ $gui == yes ]]; then
    mkdir -p "$tmp/g"
    cp -r "$tmp/d/bibletest" "$tmp/g/"
    QT_QPA_PLATFORM=offscreen timeout 120 "$prefix/bin/velmora" --data "$tmp/g" \
        --quit-after-start >"$tmp/gui.log" 2>&1 || fail "velmora exits $?: $(cat "$tmp/gui.log")"
    for f in "${seeded[@]}"; do
        cmp -s "$f" "$tmp/g/$(basename "$f")" || fail "velmora did not copy $(basename "$f")"
    done
    [[ -s "$tmp/g/Davuv.Ira" ]] || fail "velmora wrote no Davuv.Ira"
fi

# A build tree finds its data files wherever it was built: its own copy lies
# beside its programs. (Tried on a copy of the tool and that folder, away
# from the checkout, as a build outside the source tree has them.)
if [[ $mode == prefix ]]; then
    mkdir -p "$tmp/out"
    cp "$build/velmora-tool" "$tmp/out/"
    cp -r "$build/data" "$tmp/out/"
    for f in "$source"/data/*; do
        cmp -s "$f" "$tmp/out/data/$(basename "$f")" || fail "the build tree lacks data/$(basename "$f")"
    done
    mkdir -p "$tmp/b"
    cp -r "$tmp/d/bibletest" "$tmp/b/"
    out=$("$tmp/out/velmora-tool" --data "$tmp/b" config) || fail "build tree config exits $?: $out"
    [[ -s "$tmp/b/Install.Msg" ]] || fail "build tree config copied no Install.Msg"
    out=$("$tmp/out/velmora-tool" --data "$tmp/b" message 0) || fail "build tree message 0 exits $?"
fi

if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "install test ($mode): all checks passed"
