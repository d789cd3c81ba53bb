# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Minimal Debian roots, sourced by scripts/test-debian13 and scripts/debian-package: each is made
# once with debootstrap into the machine's cache (scripts/cache.sh), and each run works on an
# overlay of it, so that the cached root never changes and no run sees what an earlier one built
# or installed. Every function acts on the root that $root names. Runs as root; DEBIAN_MIRROR
# picks the mirror.
debian_mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

# The certificate authorities the machine adds to Debian's (a proxy's, say), which a root trusts
# too, so that it reaches the network as the machine does; they are part of a root's cache key.
local_cas=/usr/local/share/ca-certificates
machine_cas() { [ ! -d $local_cas ] || find $local_cas -type f | sort | xargs -r cat; }

# the processes that run inside $root
root_processes() {
    for link in /proc/[0-9]*/root; do
        if [ "$(readlink "$link" 2>/dev/null)" = "$root" ]; then
            pid=${link#/proc/}
            echo "${pid%/root}"
        fi
    done
}
# Whatever still runs inside $root keeps its mounts busy: ends it, then unmounts. Scripts call it
# on every exit, and first of all, in case an earlier run was killed before it could.
root_leave() {
    pids=$(root_processes)
    # shellcheck disable=SC2086 # one word per process
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
    for _ in $(seq 20); do
        [ -z "$(root_processes)" ] && break
        sleep 0.25
    done
    for mount in "$root/dev" "$root/sys" "$root/proc" "$root"; do
        if mountpoint -q "$mount"; then
            umount -R "$mount" || umount -R -l "$mount"
        fi
    done
}
root_enter() {
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev" # unmounting the copy leaves the machine's /dev alone
}
# root_run COMMAND [UNSHARE OPTION...]: runs the shell command as root in $root, in a clean
# environment. With processes of its own, so that nothing the machine runs besides (such as
# another user's Orca, which Orca takes for its own session's) is seen inside; in the
# background, so that a signal ends the wait at once and the cleanup follows.
root_run() {
    command=$1
    shift
    unshare --pid --fork --kill-child --mount-proc="$root/proc" "$@" chroot "$root" \
        /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 sh -c "$command" &
    wait $!
}
# root_bootstrap SUITE: a minimal root of the suite in $root, which starts no service that a
# package installs, with the machine's certificate authorities
root_bootstrap() {
    if ! command -v debootstrap >/dev/null; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get -o DPkg::Lock::Timeout=600 update -q
        apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends debootstrap
    fi
    debootstrap --variant=minbase "$1" "$root" "$debian_mirror"
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    [ ! -d $local_cas ] || cp -r $local_cas "$root/usr/local/share/"
}
# root_overlay ENTRY RUN: $root becomes RUN/root, an overlay of the cache entry whose changes go
# to RUN, which starts empty
root_overlay() {
    root=$2/root
    rm -rf --one-file-system "$2"
    mkdir -p "$2/changes" "$2/work" "$root"
    mount -t overlay overlay -o "lowerdir=$1,upperdir=$2/changes,workdir=$2/work" "$root"
    root_enter
}
