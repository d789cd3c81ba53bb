#!/bin/sh
# The real program under Xvfb and openbox: open the About window from the menu bar, close the
# main window with Alt+F4 while the About window is shown, and expect the program to end with
# exit status 0, both windows gone.
# Usage: realwindow_about.sh PATH-TO-MORVANE
set -u
program=$1

for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done

work=$(mktemp -d)
xvfb="" wm="" app=""
cleanup() {
    for pid in $app $wm $xvfb; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the command given until it succeeds, for at most ten seconds.
within_10s() {
    i=0
    while [ $i -lt 100 ]; do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

window_named() {
    xdotool search --onlyvisible --name "^$1\$" | head -n 1 | grep .
}

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
within_10s grep -q . "$work/display" || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
XDG_RUNTIME_DIR=$work
export DISPLAY XDG_RUNTIME_DIR
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox >"$work/openbox.log" 2>&1 &
wm=$!
within_10s sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

"$program" >"$work/morvane.log" 2>&1 &
app=$!
within_10s window_named "Morvane v1.0" || fail "the main window did not appear"
main=$(window_named "Morvane v1.0")

# "О программе" is the second item of the menu bar, right of "Программа".
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 100 10 click 1
within_10s window_named "О прграмме" || fail "the About window did not appear after clicking \"О программе\""

xdotool windowactivate --sync "$main"
xdotool key alt+F4
within_10s sh -c "! kill -0 $app" || fail "the program kept running after its main window was closed"
wait "$app"
status=$?
app=""
[ "$status" -eq 0 ] || fail "exit status $status"

for title in "Morvane v1.0" "О прграмме"; do
    window_named "$title" >/dev/null && fail "the window \"$title\" is still shown"
done
echo "PASS: the program ended with status 0 and took the About window with it"
