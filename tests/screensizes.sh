#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary on screens of other sizes, with a window manager. Where the window is larger
# than the screen, as on 480 × 360 or at scale 2 on 1024 × 768, its title bar and the About
# window's start on the screen, and "Выход", reached by scrolling, ends the program with status 0. On 1280 × 1024 the
# search window lies wholly on the screen, clear of the main window's result panels. A screen
# that shrinks while the program runs takes the windows back onto it.
#     screensizes.sh PROGRAM
set -u
app=$1
export LC_ALL=C.UTF-8 # xdotool matches the Cyrillic window names only in a UTF-8 locale
title="Morvane v$("$app" --version | cut -d' ' -f2)"

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/sessiontools.sh"
. "$(dirname "$0")/need.sh"
need Xvfb openbox xdotool

# session WIDTH HEIGHT: a private X server of that size with openbox
session() {
    screen_w=$1 screen_h=$2
    start_xvfb
    start_window_manager openbox || fail "openbox did not start"
}

# start [VARIABLE=VALUE...]: the program, and its main window in $win once openbox has framed it
framed() { xprop -id "$win" _NET_FRAME_EXTENTS | grep -q '='; }
start() {
    env QT_QPA_PLATFORM=xcb "$@" "$app" >/dev/null 2>&1 &
    pid=$!
    poll 15 sh -c "xdotool search --onlyvisible --pid $pid --name '^$title\$'" || fail "no window"
    win=$(xdotool search --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)
    poll 15 framed || fail "openbox did not frame the window"
}

# the frame of window $1 on the screen: left top right bottom, in pixels
frame_of() {
    info=$(xwininfo -id "$1")
    x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$(echo "$info" | sed -n 's/^ *Width: *//p')
    h=$(echo "$info" | sed -n 's/^ *Height: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
    set -- $extents
    echo $((x - $1)) $((y - $3)) $((x + w + $2)) $((y + h + $4))
}

# A screen smaller than the window, at a scale: the title bar on the screen, "Выход" reached
for screen in "480 360 1" "320 240 1" "1024 768 2"; do
    set -- $screen
    (
        session "$1" "$2"
        scale=$3
        start QT_SCALE_FACTOR="$scale"
        set -- $(frame_of "$win")
        [ "$1" -ge 0 ] && [ "$2" -ge 0 ] || fail "on $screen_w × $screen_h at $scale ×, the frame starts at $1, $2"
        [ "$3" -le "$screen_w" ] && [ "$4" -le "$screen_h" ] \
            || fail "on $screen_w × $screen_h at $scale ×, the frame ends at $3, $4"
        xdotool windowactivate --sync "$win" mousemove --window "$win" $((100 * scale)) $((8 * scale)) click 1
        poll 10 sh -c "xdotool search --onlyvisible --name '^О прграмме\$'" || fail "no About window"
        about=$(xdotool search --onlyvisible --name '^О прграмме$' | head -n 1)
        poll 15 sh -c "xprop -id $about _NET_FRAME_EXTENTS | grep -q '='" || fail "openbox did not frame the About window"
        set -- $(frame_of "$about")
        [ "$1" -ge 0 ] && [ "$2" -ge 0 ] || fail "on $screen_w × $screen_h at $scale ×, the About window starts at $1, $2"
        xdotool windowactivate --sync "$about" key Escape
        poll 15 sh -c "! xdotool search --onlyvisible --name '^О прграмме\$'" || fail "Escape did not hide the About window"
        # the wheel over the vertical scroll bar, at the right edge, to the client's foot; there the
        # button's middle is 5 + 12 pixels above the client's foot, itself on the horizontal scroll
        # bar, 16 pixels high
        eval "$(xdotool getwindowgeometry --shell "$win")"
        xdotool mousemove --window "$win" $((WIDTH - 8 * scale)) $((HEIGHT / 2)) click --repeat 30 5
        xdotool mousemove --window "$win" $(((224 + 37) * scale)) $((HEIGHT - (16 + 5 + 12) * scale)) click 1
        expect_exit_0 "on $screen_w × $screen_h at $scale ×, \"Выход\" reached by scrolling"
    ) || exit 1
done

# open_search: Ctrl+F in the main window; the search window, once framed, in $search
open_search() {
    xdotool windowactivate --sync "$win" key ctrl+f
    poll 10 sh -c "xdotool search --onlyvisible --name '^Поиск по типу\$'" || fail "no search window"
    search=$(xdotool search --onlyvisible --name '^Поиск по типу$' | head -n 1)
    poll 15 sh -c "xprop -id $search _NET_FRAME_EXTENTS | grep -q '='" || fail "openbox did not frame the search window"
}

# The search window on a larger screen
(
    session 1280 1024
    start
    open_search
    set -- $(frame_of "$win")
    main_left=$1 main_bottom=$4
    set -- $(frame_of "$search")
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le 1280 ] && [ "$4" -le 1024 ] \
        || fail "the search window lies at $*, not wholly on the screen"
    # the result panels reach 300 pixels into the main window, on the pages below the tabs
    [ "$1" -ge $((main_left + 300)) ] || [ "$3" -le "$main_left" ] || [ "$2" -ge "$main_bottom" ] \
        || fail "the search window at $* covers the result panels of the main window from $main_left"
    echo "ok: the search window lies on the screen at $*, clear of the result panels"
    xdotool windowactivate --sync "$win" key alt+F4
    expect_exit_0 "closing the window"
)

# A screen that shrinks while the program runs, here by its work area, as a panel or xrandr
# shrinks it: both windows come back on it, and "Выход", reached by scrolling, still ends the
# program
(
    session 1280 1024
    start
    open_search
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 480, 360"
    on_small_area() {
        for window in "$win" "$search"; do
            set -- $(frame_of "$window")
            [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le 480 ] && [ "$4" -le 360 ] || return 1
        done
    }
    poll 10 on_small_area || fail "after the screen shrank, the windows lie at $(frame_of "$win") and $(frame_of "$search")"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool windowactivate --sync "$win" mousemove --window "$win" $((WIDTH - 8)) $((HEIGHT / 2)) click --repeat 30 5
    xdotool mousemove --window "$win" $((224 + 37)) $((HEIGHT - 16 - 5 - 12)) click 1
    expect_exit_0 "after the screen shrank to 480 × 360, \"Выход\" reached by scrolling"
)
