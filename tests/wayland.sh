#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary natively on Wayland, under weston in a private Xvfb (weston's X11 backend takes
# xdotool's pointer and keys): it starts; a click on the maximise button of the title bar Qt draws
# there, then a click on an option, leave it running at its size; Escape hides the About window;
# Alt+Ы and closing end it with status 0. Where XWayland is there too and nothing is chosen, the
# program goes to X.
set -u
app=$1
# the caption names the version the program says it is
title="Morvane v$("$app" --version | cut -d' ' -f2)"
screen_w=1024
screen_h=768
background='#204060'

fail() {
    echo "FAIL: $*"
    [ -s "$XDG_RUNTIME_DIR/app.log" ] && sed 's/^/  program: /' "$XDG_RUNTIME_DIR/app.log" && echo
    exit 1
}

pid=""
. "$(dirname "$0")/sessiontools.sh"
. "$(dirname "$0")/need.sh"
need Xvfb weston xdotool convert import
start_xvfb
# weston takes its keyboard from the X server (which keeps it, as it never resets): Russian, so
# that xdotool can type "Ы"
setxkbmap -layout ru || fail "no Russian keyboard layout"

# A plain background and no panel, so that the windows are all that stands out on the screen
cat >"$XDG_RUNTIME_DIR/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${background#\#}
panel-position=none
locking=false
EOF
socket=morvane-test
weston --backend=x11-backend.so --use-pixman --width=$screen_w --height=$screen_h --socket=$socket \
    --xwayland -c "$XDG_RUNTIME_DIR/weston.ini" --log="$XDG_RUNTIME_DIR/weston.log" >/dev/null 2>&1 &
helpers=$!
poll 10 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"

# The box on the screen that the shown windows cover, as WIDTHxHEIGHT+X+Y; the pointer, parked in
# the lower right corner, is painted over.
shown() {
    import -window root png:- \
        | convert png:- -fill "$background" -draw "rectangle $((screen_w - 32)),$((screen_h - 32)) $screen_w $screen_h" \
            -format '%@' info:
}
settled() { # settled: the windows' box, once two looks a moment apart agree (a look can fail on a busy machine)
    before=$(shown)
    while sleep 0.3; now=$(shown); [ -z "$now" ] || [ "$now" != "$before" ]; do before=$now; done
    echo "$now"
}
# bare_box BOX: the box of a bare screen, which trims to nothing ("0x0+...") or to itself
bare_box() {
    case $1 in 0x0* | "${screen_w}x${screen_h}+0+0") return 0 ;; esac
    return 1
}
# shows_other_than BOX: a window box other than BOX (a look that fails shows none)
shows_other_than() {
    now=$(shown)
    [ -n "$now" ] && ! bare_box "$now" && [ "$now" != "$1" ]
}

# weston's X11 backend moves its pointer by how far the X pointer moved, from wherever it was:
# pushed into a corner first, it lands where it is sent.
park() { xdotool mousemove 0 0 mousemove $((screen_w - 1)) $((screen_h - 1)); }
click() { # click X Y
    xdotool mousemove $((screen_w - 1)) $((screen_h - 1)) mousemove 0 0 mousemove "$1" "$2" click 1
    park
}
park
# weston's background fills the screen before any window stands on it
background_shown() {
    [ "$(import -window root png:- | convert png:- -format '%[hex:p{1,1}]%[hex:p{1022,1}]' info:)" = "${background#\#}${background#\#}" ]
}
poll 10 background_shown || fail "weston shows no background"

# bare: no window on the screen, as a look that fails cannot tell
bare() { bare_box "$(shown)"; }

start() {
    # a window just closed can stay on the screen a moment while weston takes it away, and a
    # slow start would take it for its own
    poll 10 bare || fail "the last window stays on the screen: $(shown)"
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland DISPLAY= "$app" >"$XDG_RUNTIME_DIR/app.log" 2>&1 &
    pid=$!
    poll 15 shows_other_than "" || fail "no window"
    box=$(settled)
    # the box is the window with the title bar and border Qt draws: 30 pixels above, 3 around
    width=${box%%x*}; rest=${box#*x}; height=${rest%%+*}; rest=${rest#*+}; left=${rest%%+*}; top=${rest#*+}
    [ "$width" -eq 526 ] || fail "window ${box}: not the 520 pixels wide client area in a 3-pixel border"
}

start
echo "ok: starts natively on Wayland, $box"

# Qt's title bar offers maximise even to a fixed-size window; weston then demands the whole
# screen, and a window that kept its size would be cut off.
click $((left + width - 40)) $((top + 15))
sleep 1
ended && fail "maximising ended the program"
[ "$(settled)" = "$box" ] || fail "maximised, the window covers $(shown) instead of $box"
click $((left + 179)) $((top + 124)) # the first option of "1 (Тип)"
sleep 1
ended && fail "a click after maximising ended the program"
[ "$(settled)" = "$box" ] || fail "after maximising and a click, the window covers $(shown) instead of $box"
echo "ok: maximising leaves the window running at its size"

click $((left + 114)) $((top + 37)) # "О программе"
poll 10 shows_other_than "$box" || fail "no About window"
sleep 0.5
xdotool key Escape
sleep 1
[ "$(settled)" = "$box" ] || fail "Escape left the About window on the screen: $(shown)"
ended && fail "Escape in the About window ended the program"
echo "ok: Escape hides the About window"

click $((left + 100)) $((top + 15)) # the title, to give the main window the keyboard
xdotool key alt+Cyrillic_yeru
expect_exit_0 "Alt+Ы"

start
click $((left + width - 17)) $((top + 15)) # the close button
expect_exit_0 "closing the window"
grep -q "Protocol error" "$XDG_RUNTIME_DIR/app.log" && fail "the compositor reported a protocol error"

# XWayland: weston starts it for the first X client, on the display it names in its log
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/weston.log" | head -n 1)
[ -n "$xwayland" ] || fail "weston runs no XWayland"
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$socket DISPLAY=$xwayland "$app" >"$XDG_RUNTIME_DIR/app.log" 2>&1 &
pid=$!
poll 15 sh -c "DISPLAY=$xwayland xdotool search --onlyvisible --pid $pid --name '^$title\$'" \
    || fail "with Wayland and XWayland both there, the program did not open its window on X"
echo "ok: with Wayland and XWayland both there, the program goes to X"
kill "$pid"
wait "$pid" 2>/dev/null

# The compositor gone under the window: one line of the program's own, and status 1
start
kill "$helpers"
expect_display_lost compositor "$XDG_RUNTIME_DIR/app.log"
