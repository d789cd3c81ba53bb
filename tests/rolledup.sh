#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The About window rolled up by the window manager (shaded, as xfwm4's one title button does and
# openbox can) comes back whole, in front and active, from "О программе".
#     rolledup.sh PROGRAM WINDOW-MANAGER
set -u
app=$1
manager=$2
export LC_ALL=C.UTF-8 # xdotool matches the Cyrillic window names only in a UTF-8 locale
title="Morvane v$("$app" --version | cut -d' ' -f2)"
screen_w=1024
screen_h=768

fail() { echo "FAIL: $*"; exit 1; }
command -v "$manager" >/dev/null || { echo "skipped: no $manager"; exit 77; }
. "$(dirname "$0")/sessiontools.sh"
start_xvfb
case $manager in
    xfwm4) start_window_manager xfwm4 --compositor=off ;;
    *) start_window_manager "$manager" ;;
esac || fail "$manager did not start"

QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
pid=$!
poll 15 sh -c "xdotool search --onlyvisible --pid $pid --name '^$title\$'" || fail "no window"
win=$(xdotool search --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)

# rolled up, the window is out of sight: found by its name alone
about() { xdotool search --name '^О прграмме$' | head -n 1; }
shaded() { xprop -id "$(about)" _NET_WM_STATE | grep -q _NET_WM_STATE_SHADED; }
# "О программе", clicked again while the main window takes the click, until the About window is
# back whole and active
about_back() {
    xdotool windowactivate --sync "$win" >/dev/null 2>&1
    xdotool mousemove --window "$win" 100 8 click 1
    poll 2 sh -c "[ \"\$(xdotool getactivewindow)\" = \"\$(xdotool search --onlyvisible --name '^О прграмме\$' | head -n 1)\" ]" \
        && [ -n "$(about)" ] && ! shaded
}

poll 10 about_back || fail "the About window did not open"
# asked again until the window manager, which may not have taken the window on yet, does it
roll_up() { wmctrl -i -r "$(about)" -b add,shaded && poll 1 shaded; }
poll 10 roll_up || fail "$manager did not roll the About window up"
poll 10 about_back || fail "under $manager the rolled-up About window stayed rolled up: $(xprop -id "$(about)" _NET_WM_STATE)"
echo "ok: under $manager a rolled-up About window comes back whole, in front and active"
# the window manager's close, which reaches the main window whichever window has the focus
wmctrl -i -c "$win"
expect_exit_0 "closing the main window"
