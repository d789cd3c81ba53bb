# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests: a private X server, waiting for something, and checking how
# the program ended. The test sets screen_w and screen_h, defines fail(), keeps the running
# program's process id in $pid and those of what else it starts (a window manager, a compositor)
# in $helpers.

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

expect_display_lost() { # expect_display_lost SERVER STDERR: after SERVER, the display, went away
    poll 10 ended || fail "the program went on without its $1"
    wait "$pid"
    status=$?
    pid=""
    [ "$status" -eq 1 ] || fail "with the $1 gone the program ended with status $status"
    # in the locale's language: Russian without Qt's English reason, or English with it
    [ "$(wc -l <"$2")" -eq 1 ] && grep -Eq '^morvane: (связь с дисплеем потеряна$|the connection to the display was lost)' "$2" \
        || fail "with the $1 gone it said: $(cat "$2")"
    echo "ok: with the $1 gone it says so in one line of its own and ends with status 1"
}

# start_xvfb [XVFB OPTION...]: a private X server on a free display and a private runtime folder;
# whatever way the test ends, the program, the helpers and the server end, and the folder goes.
start_xvfb() {
    XDG_RUNTIME_DIR=$(mktemp -d) && chmod 700 "$XDG_RUNTIME_DIR" && export XDG_RUNTIME_DIR
    Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset "$@" 3>"$XDG_RUNTIME_DIR/display" >/dev/null 2>&1 &
    xvfb=$!
    trap end_session EXIT
    trap 'exit 1' HUP INT TERM
    poll 10 test -s "$XDG_RUNTIME_DIR/display" || fail "Xvfb did not start"
    DISPLAY=:$(cat "$XDG_RUNTIME_DIR/display") && export DISPLAY
}

end_session() {
    for process in ${pid:-} ${helpers:-} "$xvfb"; do kill "$process" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}

# start_window_manager COMMAND...: the window manager on $DISPLAY, its process id in $helpers,
# once it manages new windows. On a busy machine it can fail to open a display that has only
# just come up, and end; it is then started again.
start_window_manager() {
    for _ in 1 2 3; do
        "$@" >/dev/null 2>&1 &
        helpers=$!
        tries=100
        while kill -0 "$helpers" 2>/dev/null && [ $tries -gt 0 ]; do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'; then
                sleep 1 # a window manager announces itself a moment before it manages new windows
                return 0
            fi
            sleep 0.1
            tries=$((tries - 1))
        done
        kill "$helpers" 2>/dev/null
        wait "$helpers" 2>/dev/null
    done
    return 1
}
