#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop finds there: the program,
# its menu entry, its icon in every size and its AppStream description, each accepted by the
# freedesktop validators and composed into a software catalogue entry; its man page, where man
# finds it; and the program built with the hardening Debian packages have.
set -u
build=$1

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/need.sh"
need appstreamcli desktop-file-validate man

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

# The menu entry, named by the program's id, starts the installed program and names the icon.
set -- "$prefix"/share/applications/*.desktop
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one desktop entry: $*"
desktop=$1
id=$(basename "$desktop" .desktop)
report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
key() { sed -n "s/^$1=//p" "$desktop"; }
command=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$command" ] || fail "Exec=$command is not an installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon), not $id"
echo "ok: $id.desktop starts bin/$command and names icon $id"

# The icon: a PNG of each size the theme looks up, and the scalable one.
png_size() { # width and height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$png" ] || fail "no $size-pixel icon"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
    [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is $(png_size "$png")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg ' "$svg" || fail "no scalable icon"
# drawn, not traced from pixels: the dome and the dots are curves
grep -q '<path [^>]* d="M[^"]* C' "$svg" || fail "the scalable icon has no curves"
echo "ok: icons 16 to 256 pixels and scalable"

# The AppStream description, alone and with the files it refers to.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable is not $id.desktop"
grep -q "<binary>$command</binary>" "$metainfo" || fail "provides no binary $command"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
appstreamcli compose --no-net --prefix=/ --result-root="$scratch/catalogue" --origin=morvane "$prefix" \
    || fail "appstreamcli compose"
for size in 48 64 128; do
    [ -f "$scratch/catalogue/share/swcatalog/icons/morvane/${size}x$size/$id.png" ] \
        || fail "the catalogue has no $size-pixel icon"
done
echo "ok: AppStream description valid, composed with its icons"

# The man page, as "man morvane" finds and shows it.
export MANPATH="$prefix/share/man"
[ "$(man -w "$command")" = "$prefix/share/man/man1/$command.1.gz" ] || fail "man finds no page for $command"
MANPAGER=cat man "$command" 2>/dev/null | grep -q "^ *$command - " || fail "man shows no NAME line for $command"
echo "ok: man $command shows the installed page"

# The print preview's module, where the installed program looks for it: a path from its own folder.
elf=$prefix/bin/$command
# a UTF-16 literal, which strings may run together with a character stored just before it
module_dir=$(strings -el "$elf" | sed -n 's|^.*/\(\.\./.*/morvane\)$|\1|p' | head -n 1)
[ -n "$module_dir" ] && [ -f "$prefix/bin/$module_dir/morvane_print.so" ] \
    || fail "no print module where bin/$command looks for it (bin/$module_dir)"
readelf -d "$prefix/bin/$module_dir/morvane_print.so" | grep -q 'BIND_NOW' || fail "the print module has no -z now"
echo "ok: the print module lies in ${module_dir#../}, where the program looks for it"

# Hardening: a position-independent program, relocations read-only after start-up, stack guards.
elf=$prefix/bin/$command
readelf -h "$elf" | grep -q 'Type: *DYN' || fail "not position-independent"
readelf -d "$elf" | grep -q 'FLAGS_1.*PIE' || fail "not a PIE"
readelf -d "$elf" | grep -q 'BIND_NOW' || fail "no -z now"
readelf -lW "$elf" | grep -q GNU_RELRO || fail "no RELRO"
readelf --dyn-syms -W "$elf" | grep -q __stack_chk_fail || fail "no stack protector"
echo "ok: PIE, RELRO, BIND_NOW, stack protector"
# The system's Qt is all it loads: no search path of its own.
! readelf -d "$elf" | grep -Eq 'RPATH|RUNPATH' || fail "$(readelf -d "$elf" | grep -E 'RPATH|RUNPATH')"
echo "ok: no RPATH or RUNPATH"
