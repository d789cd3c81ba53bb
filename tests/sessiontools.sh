# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests: waiting for something, and checking how the program ended.
# The test defines fail() and keeps the running program's process id in $pid.

poll() { # poll SECONDS COMMAND...: retries COMMAND every 0.1 s
    tries=$(($1 * 10)); shift
    while [ $tries -gt 0 ]; do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; tries=$((tries - 1)); done
    return 1
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

expect_exit_0() { # expect_exit_0 WHAT
    poll 10 ended || fail "$1 did not end the program"
    wait "$pid"
    status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "$1 ended the program with status $status"
    echo "ok: $1 ends the program with status 0"
}
