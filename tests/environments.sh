#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started as a user would, in environments where the window cannot open or opens
# against the odds: each ends with a window, or with one line on stderr and a status below 128,
# and never leaves a core file. Two private X servers stand by: one that asks for a cookie, and
# one of 8-bit colour.
#     environments.sh PROGRAM
set -u
app=$1

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/sessiontools.sh"
. "$(dirname "$0")/need.sh"
need Xvfb openbox wmctrl xdotool

scratch=$(mktemp -d)
# the program by the name a user types
mkdir "$scratch/bin" && ln -s "$(realpath "$app")" "$scratch/bin/morvane" && PATH=$scratch/bin:$PATH
red=$(printf '\055\033[31mred')
XDG_RUNTIME_DIR=$scratch/runtime && mkdir -m 700 "$XDG_RUNTIME_DIR" && export XDG_RUNTIME_DIR
servers=""
pid=""
trap 'for p in $pid $servers; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$scratch"' EXIT
trap 'exit 1' HUP INT TERM

# xserver NAME XVFB-OPTION...: starts a private Xvfb and sets $NAME to its display
xserver() {
    name=$1
    shift
    Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$scratch/$name" >/dev/null 2>&1 &
    servers="$servers $!"
    poll 10 test -s "$scratch/$name" || fail "Xvfb $name did not start"
    eval "$name=:$(cat "$scratch/$name")"
}
cookie=$(mcookie)
xauth -q -f "$scratch/server-cookie" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
xserver guarded -auth "$scratch/server-cookie" -screen 0 1024x768x24
xserver eight_bit -screen 0 1024x768x8
# the cookie the user holds, a wrong one, and one the user may not read
xauth -q -f "$scratch/cookie" add "$guarded" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
xauth -q -f "$scratch/wrong-cookie" add "$guarded" MIT-MAGIC-COOKIE-1 "$(mcookie)" 2>/dev/null
cp "$scratch/cookie" "$scratch/unreadable-cookie" && chmod 000 "$scratch/unreadable-cookie"
good="DISPLAY=$guarded XAUTHORITY=$scratch/cookie"

on_guarded() { DISPLAY=$guarded XAUTHORITY=$scratch/cookie "$@"; }
# openbox closes the window when asked; a program that hangs would not end
on_guarded start_window_manager openbox || fail "openbox did not start"
servers="$servers $helpers"
window() { on_guarded xdotool search --onlyvisible --pid "$pid" --name '^Morvane' 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window)" ]; }
close_window() { on_guarded wmctrl -i -c "$(window)"; poll 1 ended; }

# run EXPECTED WORD COMMAND: runs COMMAND (variables, the program as "morvane", its arguments and
# redirections, in sh) with no display unless it names one, in the C locale, so in English with
# Qt's and the system's reasons, unless it names another, in a folder where a crash would
# leave its core. EXPECTED is a status, or "window" for a window that opens (the program is
# then closed, which must end it with status 0). The first line on stderr must hold WORD.
run() {
    expected=$1 word=$2 command=$3
    rm -rf "$scratch/cwd" && mkdir "$scratch/cwd"
    (
        cd "$scratch/cwd" || exit 1
        ulimit -c unlimited
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
        export LC_ALL=C
        exec 2>"$scratch/err" >"$scratch/out"
        eval "exec env $command"
    ) &
    pid=$!
    if [ "$expected" = window ]; then
        poll 10 has_window || { kill "$pid"; fail "$command: no window: $(cat "$scratch/err")"; }
        # openbox may not have taken the new window on yet: ask again until it ends
        poll 10 close_window || { kill "$pid"; fail "$command: closing the window did not end it"; }
        wait "$pid"
        status=$?
        [ "$status" -eq 0 ] || fail "$command: closing the window ended it with status $status"
    else
        poll 10 ended || { kill "$pid"; fail "$command: still running after 10 s: $(cat "$scratch/err")"; }
        wait "$pid"
        status=$?
        [ "$status" -eq "$expected" ] || fail "$command: status $status, not $expected: $(cat "$scratch/err")"
        [ "$status" -lt 128 ] || fail "$command: killed by a signal"
    fi
    pid=""
    [ -z "$(ls "$scratch/cwd")" ] || fail "$command: left $(ls "$scratch/cwd")"
    [ -z "$word" ] || head -n 1 "$scratch/err" | grep -qF -- "$word" || fail "$command: the first line on stderr is: $(head -n 1 "$scratch/err")"
}

# expected status or window | a word of the first line on stderr | the command
while IFS='|' read -r expected word command; do
    case $expected in '#'* | '') continue ;; esac
    [ "$(id -u)" -eq 0 ] && case $command in *unreadable*) continue ;; esac # root reads any file
    command=$(eval "echo \"$command\"")
    run "$expected" "$word" "$command"
    echo "ok: $command: $expected"
done <<'EOF'
# displays that cannot be opened: one line that names what was tried, and status 1
1|DISPLAY=:999: qt.qpa.xcb: could not connect to display :999|DISPLAY=:999 morvane
1|morvane: could not open the graphical session|DISPLAY=foo:bar morvane
1|DISPLAY=127.0.0.1:99|DISPLAY=127.0.0.1:99 morvane
1|Authorization required|DISPLAY=$guarded morvane
1|Invalid MIT-MAGIC-COOKIE-1 key|DISPLAY=$guarded XAUTHORITY=$scratch/wrong-cookie morvane
1|Authorization required|DISPLAY=$guarded XAUTHORITY=$scratch/unreadable-cookie morvane
1|WAYLAND_DISPLAY=wayland-999|WAYLAND_DISPLAY=wayland-999 morvane
1|WAYLAND_DISPLAY=wayland-999|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-999 morvane
1|QT_QPA_PLATFORM=xcb|QT_QPA_PLATFORM=xcb morvane
1|QT_QPA_PLATFORM=wayland|QT_QPA_PLATFORM=wayland morvane
1|Could not find the Qt platform plugin "nonsense"|morvane -platform nonsense
1|-display :999|morvane -display :999
1|QT_QPA_PLATFORM=;|QT_QPA_PLATFORM=';' morvane
1|could not connect to display :999|QT_PLUGIN_PATH=$scratch/nothing DISPLAY=:999 morvane
1|QT_QPA_PLATFORM=eglfs|QT_QPA_PLATFORM=eglfs morvane
# no screen, too few colours
1|there is no screen|QT_QPA_PLATFORM=linuxfb morvane
1|colour depth is not supported|DISPLAY=$eight_bit morvane
# the display opens
window||$good morvane
# closed standard descriptors: the X connection must not take their numbers
window||$good morvane 2>&-
window||-u XDG_RUNTIME_DIR $good morvane 2>&-
window||$good morvane <&- >&-
# scale factors that would leave no usable window are ignored with a warning
window|QT_SCALE_FACTOR=0|$good QT_SCALE_FACTOR=0 morvane
window|QT_SCALE_FACTOR=nan|$good QT_SCALE_FACTOR=nan morvane
window|QT_SCALE_FACTOR=inf|$good QT_SCALE_FACTOR=inf morvane
window|QT_SCALE_FACTOR=1e308|$good QT_SCALE_FACTOR=1e308 morvane
window|QT_SCALE_FACTOR=-1|$good QT_SCALE_FACTOR=-1 morvane
window|QT_SCALE_FACTOR=1000|$good QT_SCALE_FACTOR=1000 morvane
window|QT_SCALE_FACTOR=0.5|$good QT_SCALE_FACTOR=0.5 morvane
window|QT_SCREEN_SCALE_FACTORS: nan|$good QT_SCREEN_SCALE_FACTORS=nan morvane
window|QT_SCREEN_SCALE_FACTORS: screen=-1|$good 'QT_SCREEN_SCALE_FACTORS=screen=-1;' morvane
# write errors
1|morvane: write error: No space left on device|morvane --version >/dev/full
1|morvane: write error: No space left on device|morvane --help >/dev/full
1|morvane: write error: Bad file descriptor|morvane --version >&-
# the command line
2|Unknown option '\x1B[31mred'.|morvane \"\$red\"
2|Option 'platform' takes its value after a space|morvane --platform=nonsense
2|Option 'platform' takes its value after a space|morvane -platform=nonsense
1|-platform nonsense|morvane --platform nonsense
EOF

# The help and the version with stderr closed too: the status says what the message cannot
run 1 "" "morvane --version >&- 2>&-"
echo "ok: a write error with stderr closed ends with status 1"

# A single-byte Cyrillic locale gets the line in Russian in its own code set; one without
# Cyrillic gets it in English.
if localedef -i ru_RU -f KOI8-R "$scratch/ru_RU.KOI8-R" 2>/dev/null; then
    run 1 "" "LOCPATH=$scratch LC_ALL=ru_RU.KOI8-R morvane"
    iconv -f KOI8-R -t UTF-8 "$scratch/err" | grep -q '^morvane: для работы нужен графический сеанс, а переменные DISPLAY и WAYLAND_DISPLAY не заданы$' \
        || fail "in KOI8-R: $(iconv -f KOI8-R -t UTF-8 "$scratch/err")"
    echo "ok: the line in KOI8-R"
else
    echo "skipped: the line in KOI8-R (no ru_RU locale source; Debian: locales)"
fi
run 1 "morvane: needs a graphical session" "LC_ALL=C morvane"
echo "ok: the line in English in the C locale"
