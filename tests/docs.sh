#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copies in docs/ are what the build makes now: the web page byte for byte (under another Qt
# but for the icon and pictures that Qt draws), and, under the Qt
# they were taken with, the screenshots and the chart's pictured page pixel for pixel and the
# chart's text. A change to a page or a picture fails here until scripts/screenshots is run and
# what it changed is committed.
#   docs.sh MORVANE SCREENSHOTS DOCS QT_VERSION DOCS_QT_VERSION
set -u
app=$1
screenshots=$2
docs=$3
qt=$4
docs_qt=$5

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/need.sh"
need pdftoppm pdftotext
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stale="docs/ is not what the build makes; ./scripts/screenshots writes it anew, then commit it"

"$(dirname "$0")/../scripts/write-docs" "$app" "$screenshots" "$scratch" 2>/dev/null || fail "scripts/write-docs"
# the page's icon and its pictures are drawn by the Qt at hand, which another Qt draws otherwise;
# the rest, its texts, tables and script, is the same
undrawn() {
    python3 -c 'import re, sys
page = re.sub(r"<svg.*?</svg>", "<svg/>", open(sys.argv[1], encoding="utf-8").read(), flags=re.S)
print(re.sub(r"data:image/png;base64,[^\"]*", "icon", page))' "$1"
}
if [ "$qt" != "$docs_qt" ]; then
    [ "$(undrawn "$scratch/morvane.html")" = "$(undrawn "$docs/morvane.html")" ] || fail "morvane.html: $stale"
    echo "ok: docs/morvane.html is the page the build writes, but for the pictures Qt $docs_qt drew in it"
    echo "ok: the pictures are taken with Qt $docs_qt and this is Qt $qt, which draws otherwise: not compared"
    exit 0
fi
cmp -s "$scratch/morvane.html" "$docs/morvane.html" || fail "morvane.html: $stale"
echo "ok: docs/morvane.html is the page the build writes"
for picture in "$docs"/*.png; do
    name=$(basename "$picture")
    [ -f "$scratch/$name" ] || fail "$name: the build makes no such picture; $stale"
    cmp -s "$scratch/$name" "$picture" || fail "$name: $stale"
done
for made in "$scratch"/*.png; do
    [ -f "$docs/$(basename "$made")" ] || fail "$(basename "$made") is missing: $stale"
done
[ "$(pdftotext "$scratch/chart.pdf" -)" = "$(pdftotext "$docs/chart.pdf" -)" ] || fail "chart.pdf: $stale"
echo "ok: every screenshot, the chart's pictured page and its text are what the build makes"
