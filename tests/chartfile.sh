#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `morvane --chart FILE` as a user types it, with no display: it writes an A4 PDF of as many
# pages as its footers count, titled, replaces a regular file that is there whole, writes into a
# FIFO, a device, a pipe or through a symlink without replacing it, says in one line why a file
# cannot be written and ends with 1, and takes exactly one file named in UTF-8, else ends with 2.
#     chartfile.sh PROGRAM
set -u
app=$1

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/out"
err=$scratch/err

# run STATUS COMMAND...: runs the command with no display and expects the status; its standard
# error is left in $err.
run() {
    expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 60 "$@" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq "$expected" ] || fail "$*: status $status, not $expected: $(cat "$err")"
}
# chart STATUS ARGUMENTS...: runs the program so
chart() {
    expected=$1
    shift
    run "$expected" "$app" "$@"
}

pdf=$scratch/out/chart.pdf
chart 0 --chart "$pdf"
[ ! -s "$err" ] || fail "--chart printed: $(cat "$err")"
info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read the chart"
pages=$(echo "$info" | sed -n 's/^Pages: *//p')
echo "$info" | grep -q '^Page size: .*(A4)$' || fail "not A4: $(echo "$info" | grep '^Page size')"
echo "$info" | grep -q '^Title: *Morvane — таблица$' || fail "not titled: $(echo "$info" | grep '^Title')"
footer=$(pdftotext -f 1 -l 1 "$pdf" - | grep -o 'стр\. 1 из [0-9]*')
[ "$footer" = "стр. 1 из $pages" ] || fail "the PDF has $pages pages, its first footer says: $footer"
pdftotext "$pdf" - | grep -q 'Указатель по типам' || fail "the chart has no type index"
echo "ok: --chart writes an A4 PDF of $pages pages without a display"

# an old, longer file is replaced whole, by renaming the new one over it, and nothing is left beside it
head -c 1000000 /dev/zero >"$pdf"
old=$(stat -c %i "$pdf")
chart 0 --chart "$pdf"
[ "$(stat -c %i "$pdf")" != "$old" ] || fail "the old file was written over in place"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] && [ "$(tail -c 6 "$pdf" | tr -d '\n')" = "%%EOF" ] || fail "not a whole PDF"
[ "$(ls -A "$scratch/out")" = chart.pdf ] || fail "left beside it: $(ls -A "$scratch/out")"
echo "ok: a file already there is replaced whole"


# one_line REASON: the standard error is the chart's one line, ending in the reason
one_line() {
    [ "$(wc -l <"$err")" -eq 1 ] || fail "not one line: $(cat "$err")"
    grep -q "^morvane: не удалось записать таблицу; cannot write the chart: .*: $1\$" "$err" || fail "$(cat "$err")"
}
# is_pdf FILE: a whole PDF
is_pdf() {
    [ "$(head -c 5 "$1")" = "%PDF-" ] && [ "$(tail -c 6 "$1" | tr -d '\n')" = "%%EOF" ] || fail "$1 is not a whole PDF"
}

# FILE | the reason it cannot be written
while IFS='|' read -r file reason; do
    chart 1 --chart "$file"
    one_line "$reason"
    grep -qF ": $file: " "$err" || fail "--chart $file is not named: $(cat "$err")"
done <<EOF
$scratch/missing/chart.pdf|No such file or directory
$scratch/out|Filename refers to a directory
EOF
echo "ok: a file that cannot be written gives one line and status 1"

# Whatever is not a regular file is written into, never replaced; what the chart may not replace
# is left as it was.
fifo=$scratch/out/fifo
mkfifo "$fifo"
cat "$fifo" >"$scratch/read.pdf" &
reader=$!
chart 0 --chart "$fifo"
[ -p "$fifo" ] || { kill "$reader"; fail "the FIFO was replaced, and its reader waits for ever"; }
wait "$reader"
is_pdf "$scratch/read.pdf"
rm "$fifo"
echo "ok: a FIFO's reader gets the chart, and the FIFO stays"

for file in - /dev/stdout; do
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime" \
        "$app" --chart "$file" 2>"$err" | cat >"$scratch/piped.pdf"
    [ ! -s "$err" ] || fail "--chart $file into a pipe printed: $(cat "$err")"
    is_pdf "$scratch/piped.pdf"
done
echo "ok: - and /dev/stdout write the chart down a pipe"

rm "$pdf"
ln -s chart.pdf "$scratch/out/link.pdf"
chart 0 --chart "$scratch/out/link.pdf"
[ "$(readlink "$scratch/out/link.pdf")" = chart.pdf ] || fail "the symlink was replaced"
is_pdf "$pdf"
rm "$scratch/out/link.pdf"
echo "ok: a symlink is written through to its file"

echo old >"$scratch/out/read-only.pdf"
chmod 444 "$scratch/out/read-only.pdf"
chart 1 --chart "$scratch/out/read-only.pdf"
one_line "the file is read-only"
[ "$(cat "$scratch/out/read-only.pdf")" = old ] || fail "the read-only file was replaced"
rm -f "$scratch/out/read-only.pdf"
echo "ok: a read-only file is refused, for root too"

chart 1 --chart "$(printf '%s/\033]0;title\007.pdf' "$scratch/missing")"
one_line "No such file or directory"
grep -q '/\\x1B\]0;title\\x07\.pdf: ' "$err" || fail "control characters not escaped: $(cat "$err")"
echo "ok: control characters in a name are escaped"

chart 0 -platform xcb --chart "$pdf"
chart 0 --chart "$pdf" -platform xcb -display :99
echo "ok: no -platform makes the chart look for a display"

mkdir "$scratch/gone"
(cd "$scratch/gone" && rmdir "$scratch/gone" && chart 1 --chart chart.pdf && one_line "the working folder has been deleted") \
    || exit 1
echo "ok: a deleted working folder is named"

if [ "$(id -u)" -eq 0 ]; then
    # as nobody, for root writes into any folder
    chmod 755 "$scratch"
    mkdir -m 777 "$scratch/read-only-folder"
    touch "$scratch/read-only-folder/chart.pdf"
    chmod 666 "$scratch/read-only-folder/chart.pdf"
    chmod 555 "$scratch/read-only-folder"
    run 1 setpriv --reuid 65534 --regid 65534 --clear-groups "$app" --chart "$scratch/read-only-folder/chart.pdf"
    one_line "its folder is read-only, and the file is replaced by a new one made there"
    [ ! -s "$scratch/read-only-folder/chart.pdf" ] || fail "the file in the read-only folder was written"

    # a device node made in a private tmpfs, which goes with its mount namespace
    run 0 unshare --mount sh -c 'mount -t tmpfs none "$1" && mknod "$1/null" c 1 3 && "$2" --chart "$1/null" \
        && [ -c "$1/null" ] && [ "$(ls -A "$1")" = null ]' sh "$scratch/out" "$app"
    [ ! -s "$err" ] || fail "--chart into a device printed: $(cat "$err")"
    echo "ok: a character device takes the chart and stays; a read-only folder is named"
fi

# usage errors: status 2 and nothing written
for arguments in "--chart" "--chart=" "--chart|$scratch/out/a.pdf|--chart|$scratch/out/b.pdf" \
    "--chart|$scratch/out/a.pdf|$scratch/out/b.pdf"; do
    IFS='|'
    # shellcheck disable=SC2086 # one argument per field
    chart 2 $arguments
    unset IFS
    grep -q "^Try 'morvane --help' for more information.\$" "$err" || fail "morvane $arguments: $(cat "$err")"
done
chart 2 --chart ""
grep -q "^morvane: Option 'chart' needs a file name.\$" "$err" || fail "--chart '': $(cat "$err")"
chart 2 --chart "$(printf '%s/out/\377\376.pdf' "$scratch")"
[ "$(wc -l <"$err")" -eq 1 ] || fail "not one line: $(cat "$err")"
grep -q '^morvane: .*; an argument is not in UTF-8, the code set of file names: .*/out/\\xFF\\xFE\.pdf$' "$err" \
    || fail "$(cat "$err")"
[ "$(ls -A "$scratch/out")" = chart.pdf ] || fail "a usage error wrote: $(ls -A "$scratch/out")"
echo "ok: --chart given twice, empty or with a name not in UTF-8 ends with status 2 and writes nothing"
