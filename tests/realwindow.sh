#!/bin/sh
# The real binary in a real X session with a window manager: the window opens centred with
# fixed-size hints, and it and the About window show the program's icon; Alt+Ы, the menu item
# "Выход" and closing the window each end it with exit status 0, and closing it while the About
# window is shown removes both windows; a minimised About window comes back from the menu.
set -u
app=$1
# the caption names the version the program says it is
title="Morvane v$("$app" --version | cut -d' ' -f2)"
screen_w=1024
screen_h=768

fail() { echo "FAIL: $*"; exit 1; }

XDG_RUNTIME_DIR=$(mktemp -d) && export XDG_RUNTIME_DIR
# Xvfb picks a free display itself and tells its number
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" >/dev/null 2>&1 &
xvfb=$!
openbox_pid=""
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

poll() { # poll SECONDS COMMAND...: retries COMMAND every 0.1 s
    tries=$(($1 * 10)); shift
    while [ $tries -gt 0 ]; do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; tries=$((tries - 1)); done
    return 1
}
poll 10 test -s "$XDG_RUNTIME_DIR/display" || fail "Xvfb did not start"
DISPLAY=:$(cat "$XDG_RUNTIME_DIR/display") && export DISPLAY
openbox >/dev/null 2>&1 &
openbox_pid=$!
poll 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "openbox did not start"
sleep 1 # openbox announces itself a moment before it manages new windows

start() {
    QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
    pid=$!
    poll 15 sh -c "xdotool search --onlyvisible --pid $pid --name '^$title\$'" || fail "no window"
    win=$(xdotool search --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)
    xdotool windowactivate --sync "$win" >/dev/null 2>&1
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

# Opens centred, with min = max size hints
start
info=$(xwininfo -id "$win")
field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
X=$(field "Absolute upper-left X"); Y=$(field "Absolute upper-left Y")
WIDTH=$(field Width); HEIGHT=$(field Height)
[ "$WIDTH" -eq 520 ] || fail "window width $WIDTH"
dx=$((X + WIDTH / 2 - screen_w / 2)); dy=$((Y + HEIGHT / 2 - screen_h / 2))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "window off centre by $dx, $dy"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
echo "$hints" | grep -q "minimum size: 520 by $HEIGHT" || fail "no fixed minimum size: $hints"
echo "$hints" | grep -q "maximum size: 520 by $HEIGHT" || fail "no fixed maximum size: $hints"
echo "ok: centred, 520 × $HEIGHT, fixed size"

# The program's icon, in the sizes a window manager shows; it arrives just after the first frame
icon_sizes() { xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | tr '\n' ' '; }
has_icon() { [ "$(icon_sizes "$1")" = "16 32 48 64 128 " ]; }
poll 5 has_icon "$win" || fail "window icon sizes: $(icon_sizes "$win")"
echo "ok: the window shows the program's icon"

# a key can reach the window before it has taken the focus: press again until it ends
press_until_ended() { # press_until_ended KEY
    for _ in 1 2 3 4 5; do
        xdotool key --clearmodifiers "$1"
        poll 2 ended && return 0
    done
}
press_until_ended alt+Cyrillic_yeru
expect_exit_0 "Alt+Ы"

start
xdotool mousemove --window "$win" 30 8 click 1
poll 5 sh -c "[ \$(xdotool search --onlyvisible --pid $pid '' | wc -l) -gt 1 ]" || fail "the menu did not open"
xdotool mousemove --window "$win" 30 56 click 1 # below "Найти тип…" and the separator
expect_exit_0 "Программа › Выход"

start
press_until_ended alt+F4
expect_exit_0 "closing the window"

start
xdotool mousemove --window "$win" 100 8 click 1 # "О программе"
poll 10 sh -c "xdotool search --onlyvisible --name '^О прграмме\$'" || fail "no About window"
about=$(xdotool search --onlyvisible --name '^О прграмме$' | head -n 1)
poll 5 has_icon "$about" || fail "About window icon sizes: $(icon_sizes "$about")"
# openbox offers minimise on the About window whatever its hints say; "О программе" brings it back
xdotool windowminimize --sync "$about"
poll 5 sh -c "! xdotool search --onlyvisible --name '^О прграмме\$'" || fail "the About window did not minimise"
# a click can reach the menu while openbox still hands the focus on: click again until it shows
about_back() {
    for _ in 1 2 3; do
        xdotool mousemove --window "$win" 100 8 click 1
        poll 3 sh -c "xdotool search --onlyvisible --name '^О прграмме\$'" && return 0
    done
    return 1
}
about_back || fail "the minimised About window stayed away"
poll 5 sh -c "[ \$(xdotool getactivewindow) = $about ]" || fail "the About window came back, but not active"
echo "ok: a minimised About window comes back in front"
xdotool windowactivate --sync "$win" >/dev/null 2>&1
press_until_ended alt+F4
expect_exit_0 "closing the window while the About window is shown"
xdotool search --onlyvisible --name '^О прграмме$' >/dev/null && fail "the About window stayed"
echo "ok: the About window went with the program"
