#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The machine's cache that scripts/build-windows and scripts/test-debian13 keep their builds in,
# in a private folder: an entry is built once and then found; a build killed part-way leaves no
# entry, and the next run removes what it left (with what it left mounted) and builds anew; of
# two runs at once, one builds and the other waits for it and uses its entry; scripts/clean-cache
# removes it all.
#     cache.sh SOURCE_DIR
set -u
source_dir=$1

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
export MORVANE_CACHE="$scratch/cache"
# shellcheck source=scripts/cache.sh
. "$source_dir/scripts/cache.sh"
first="" second=""
# shellcheck disable=SC2086 # the runs still going, if any
trap 'kill $first $second 2>/dev/null; cache_remove "$scratch"' EXIT
entry=$morvane_cache/kind/key
fills=$scratch/fills

# FILL functions: each counts its call in $fills and leaves an entry that names it
fill_whole() {
    echo whole >>"$fills"
    mkdir "$1/entry" && echo whole >"$1/entry/name"
}
fill_killed() {
    echo killed >>"$fills"
    mkdir "$1/entry" && echo half >"$1/entry/name"
    if [ "$(id -u)" -eq 0 ]; then
        mkdir "$1/entry/proc" && mount -t tmpfs tmpfs "$1/entry/proc" || exit 1
    fi
    exit 1
}
fill_slow() {
    echo slow >>"$fills"
    : >"$scratch/started"
    until [ -e "$scratch/go" ]; do sleep 0.05; done
    mkdir "$1/entry" && echo slow >"$1/entry/name"
}
# until CONDITION...: waits up to 30 s for the condition
until_true() {
    tries=600
    until "$@"; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || fail "waited in vain for: $*"
        sleep 0.05
    done
}
fills() { [ -e "$fills" ] && tr '\n' ' ' <"$fills"; }

(cache_entry "$entry" fill_killed) && fail "a killed build succeeded"
[ ! -e "$entry" ] || fail "a killed build left an entry"
set -- "$entry".tmp.*
[ -d "$1" ] || fail "the killed build left nothing to clean up, so the test shows nothing"
(cache_entry "$entry" fill_whole) || fail "a build after a killed one failed"
[ "$(cat "$entry/name")" = whole ] || fail "the entry is not the whole build's"
set -- "$entry".tmp.*
[ ! -e "$1" ] || fail "what the killed build left is still there: $*"
(cache_entry "$entry" fill_whole) || fail "a second run failed"
[ "$(fills)" = "killed whole " ] || fail "builds run: $(fills)"
echo "ok: a killed build leaves no entry and is cleaned up; a whole one is built once and found"

other=$morvane_cache/kind/other-key
rm -f "$fills"
(cache_entry "$other" fill_slow) >"$scratch/first" 2>&1 &
first=$!
until_true test -e "$scratch/started" || { cat "$scratch/first"; exit 1; }
(cache_entry "$other" fill_whole) >"$scratch/second" 2>&1 &
second=$!
until_true grep -q "Waiting for the other run that builds $other" "$scratch/second"
[ ! -e "$other" ] || fail "the entry is there before its build ends"
: >"$scratch/go"
wait $first || fail "the first of two runs at once failed: $(cat "$scratch/first")"
wait $second || fail "the second of two runs at once failed: $(cat "$scratch/second")"
[ "$(fills)" = "slow " ] || fail "two runs at once ran these builds: $(fills)"
[ "$(cat "$other/name")" = slow ] || fail "two runs at once left the entry: $(cat "$other/name")"
echo "ok: of two runs at once, one builds the entry and the other waits and uses it"

"$source_dir/scripts/clean-cache" >/dev/null || fail "scripts/clean-cache failed"
[ ! -e "$morvane_cache" ] || fail "scripts/clean-cache left $(ls -R "$morvane_cache")"
echo "ok: scripts/clean-cache removes the cache"
