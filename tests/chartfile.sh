#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `morvane --chart FILE` as a user types it, with no display: it writes an A4 PDF of as many
# pages as its footers count, titled, replaces a file that is there whole, says in one line why a file
# cannot be written and ends with 1, and takes exactly one file.
#     chartfile.sh PROGRAM
set -u
app=$1

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/out"
err=$scratch/err

# chart STATUS ARGUMENTS...: runs the program with no display and expects the status; its
# standard error is left in $err.
chart() {
    expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 60 "$app" "$@" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq "$expected" ] || fail "morvane $*: status $status, not $expected: $(cat "$err")"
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

# FILE | the reason it cannot be written
while IFS='|' read -r file reason; do
    chart 1 --chart "$file"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "--chart $file printed: $(cat "$err")"
    grep -q "^morvane: не удалось записать таблицу; cannot write the chart: $file: $reason\$" "$err" \
        || fail "--chart $file: $(cat "$err")"
done <<EOF
$scratch/missing/chart.pdf|No such file or directory
$scratch/out|Filename refers to a directory
EOF
if [ "$(id -u)" -ne 0 ]; then # root writes into any folder
    chmod 500 "$scratch/out"
    chart 1 --chart "$scratch/out/other.pdf"
    chmod 700 "$scratch/out"
fi
echo "ok: a file that cannot be written gives one line and status 1"

chart 2 --chart
chart 2 --chart "$scratch/out/a.pdf" "$scratch/out/b.pdf"
[ "$(ls -A "$scratch/out")" = chart.pdf ] || fail "a usage error wrote: $(ls -A "$scratch/out")"
echo "ok: --chart takes exactly one file, or ends with status 2"
