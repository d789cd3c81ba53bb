#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `morvane --html FILE` as a user types it, with no display: it writes the page the build wrote,
# byte for byte, into a file or to the standard output ("-"), and says in one line why a file
# cannot be written and ends with 1. `morvane --site DIR` writes the same page as a site, into a
# folder it makes or one it wrote before. How a file is replaced, the chart's test shows for all.
#     htmlfile.sh PROGRAM BUILT_PAGE
set -u
app=$1
built=$2

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
err=$scratch/err

# page STATUS ARGUMENTS...: runs the program with no display and expects the status; its standard
# output is left in $scratch/stdout and its standard error in $err.
page() {
    expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 60 "$app" "$@" >"$scratch/stdout" 2>"$err"
    status=$?
    [ "$status" -eq "$expected" ] || fail "$*: status $status, not $expected: $(cat "$err")"
}

# cannot_write FILE REASON ARGUMENTS...: the program, run with the arguments, says in one line
# that the page cannot be written to FILE, for REASON, and ends with 1
cannot_write() {
    file=$1
    reason=$2
    shift 2
    page 1 "$@"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "not one line: $(cat "$err")"
    grep -q "^morvane: cannot write the page: $file: $reason\$" "$err" || fail "$(cat "$err")"
}

page 0 --html "$scratch/page.html"
[ ! -s "$err" ] || fail "--html printed: $(cat "$err")"
cmp -s "$scratch/page.html" "$built" || fail "the page differs from the one the build wrote"
page 0 --html -
cmp -s "$scratch/stdout" "$built" || fail "the page on the standard output differs from the one the build wrote"
echo "ok: --html writes the build's page, into a file or to the standard output, without a display"

cannot_write "$scratch/missing/page.html" "No such file or directory" --html "$scratch/missing/page.html"
echo "ok: a page that cannot be written gives one line and status 1"

# Past a file-size limit the write fails as on a full disk, whatever part of the page got through:
# the old file stays whole
echo old >"$scratch/page.html"
(ulimit -f 8 && cannot_write "$scratch/page.html" "File too large" --html "$scratch/page.html") || exit 1
[ "$(cat "$scratch/page.html")" = old ] || fail "past the file-size limit the old page was changed"
echo "ok: a page past a file-size limit gives one line and status 1, and the old file stays"

# The site: the built page with the site's manifest and icon named in its head, the manifest's
# icons as PNGs of their sizes, and a worker that keeps every file the folder holds
check_site() {
    sed 's|<link rel="manifest"[^>]*><link rel="apple-touch-icon"[^>]*>||' "$scratch/site/index.html" >"$scratch/page"
    cmp -s "$scratch/page" "$built" || fail "the site's index.html is not the built page with the site's links"
    /usr/bin/python3 - "$scratch/site" <<'PYTHON' || fail "the site is not whole"
import json, os, re, struct, sys
folder = sys.argv[1]
manifest = json.load(open(os.path.join(folder, "manifest.webmanifest"), encoding="utf-8"))
head = open(os.path.join(folder, "index.html"), encoding="utf-8").read().split("<style>")[0]
assert 'rel="manifest" href="manifest.webmanifest"' in head, head
for icon in manifest["icons"]:
    png = open(os.path.join(folder, icon["src"]), "rb").read()
    assert png[:8] == b"\x89PNG\r\n\x1a\n", icon
    assert "%dx%d" % struct.unpack(">II", png[16:24]) == icon["sizes"], icon
worker = open(os.path.join(folder, re.search(r'data-worker="([^"]*)"', head).group(1)), encoding="utf-8").read()
kept = json.loads(re.search(r"const files = (.*);", worker).group(1))
assert sorted(set(kept) - {"./"}) == sorted(os.listdir(folder)), (kept, os.listdir(folder))
PYTHON
}
page 0 --site "$scratch/site"
[ ! -s "$err" ] || fail "--site printed: $(cat "$err")"
check_site
page 0 --site "$scratch/site"
check_site
echo "ok: --site writes the page with its manifest, icons and worker into a folder, new or written before"

cannot_write "$scratch/missing/site/index.html" "No such file or directory" --site "$scratch/missing/site"
echo "ok: a site that cannot be written gives one line and status 1"

rm -rf "$scratch/site"
(ulimit -f 8 && cannot_write "$scratch/site/index.html" "File too large" --site "$scratch/site") || exit 1
[ ! -e "$scratch/site/index.html" ] || fail "past the file-size limit a cut page was left in the site"
echo "ok: a site past a file-size limit gives one line and status 1"
