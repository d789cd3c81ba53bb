# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# The machine's cache, sourced by the scripts that keep what they build once outside the clone:
# the cross Qt and the Debian roots (scripts/check keeps clang-tidy's passes there too). Each
# entry is a folder whose name holds what it was built from, so a change of any of that makes a
# new entry. It is built under a temporary name and renamed when complete, so an entry that exists
# is whole, and a lock beside it lets one run at a time build it while the others wait for it.
morvane_cache=${MORVANE_CACHE:-}
if [ -z "$morvane_cache" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        morvane_cache=/var/cache/morvane
    else
        morvane_cache=${XDG_CACHE_HOME:-$HOME/.cache}/morvane
    fi
fi

# cache_entry ENTRY FILL: makes sure that the folder ENTRY is there. When it is not, runs FILL
# with a new empty folder, in which FILL leaves the entry's content as "entry".
cache_entry() {
    [ -d "$1" ] && return
    mkdir -p "$(dirname "$1")"
    exec 9>"$1.lock"
    flock -n 9 || {
        echo "Waiting for the other run that builds $1"
        flock 9
    }
    if [ ! -d "$1" ]; then
        for cache_stale in "$1".tmp.*; do
            [ -e "$cache_stale" ] && cache_remove "$cache_stale"
        done
        cache_tmp=$(mktemp -d "$1.tmp.XXXXXX")
        "$2" "$cache_tmp"
        mv -T "$cache_tmp/entry" "$1"
        rm -rf "$cache_tmp"
    fi
    exec 9>&-
}

# cache_remove FOLDER: removes what a run left, after unmounting what it left mounted inside
cache_remove() {
    awk -v dir="$1/" 'index($2, dir) == 1 { print $2 }' /proc/mounts | sort -r | while read -r mount; do
        umount -l "$mount"
    done
    rm -rf --one-file-system "$1"
}
