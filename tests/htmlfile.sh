#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `morvane --html FILE` as a user types it, with no display: it writes the page the build wrote,
# byte for byte, into a file or to the standard output ("-"), and says in one line why a file
# cannot be written and ends with 1. How a file is replaced, the chart's test shows for both.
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

page 0 --html "$scratch/page.html"
[ ! -s "$err" ] || fail "--html printed: $(cat "$err")"
cmp -s "$scratch/page.html" "$built" || fail "the page differs from the one the build wrote"
page 0 --html -
cmp -s "$scratch/stdout" "$built" || fail "the page on the standard output differs from the one the build wrote"
echo "ok: --html writes the build's page, into a file or to the standard output, without a display"

page 1 --html "$scratch/missing/page.html"
[ "$(wc -l <"$err")" -eq 1 ] || fail "not one line: $(cat "$err")"
grep -q "^morvane: cannot write the page: $scratch/missing/page.html: No such file or directory\$" \
    "$err" || fail "$(cat "$err")"
echo "ok: a page that cannot be written gives one line and status 1"
