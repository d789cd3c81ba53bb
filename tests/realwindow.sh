#!/bin/sh
# The real binary in a real X session with a window manager: the window opens centred with
# fixed-size hints, and it and the About window show the program's icon; a result chosen with the
# keyboard is copied to the real clipboard as one line, and Escape clears it, leaving nothing to
# copy; Alt+Ы (on a Latin layout too), the menu
# item "Выход" and closing the window each end it with exit status 0, and closing it while the
# About window is shown removes both windows; a minimised About window comes back from the menu.
set -u
app=$1
# the caption names the version the program says it is
title="Morvane v$("$app" --version | cut -d' ' -f2)"
screen_w=1024
screen_h=768

fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/sessiontools.sh"
. "$(dirname "$0")/need.sh"
need Xvfb openbox xclip xdotool
start_xvfb
start_window_manager openbox || fail "openbox did not start"

start() {
    QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
    pid=$!
    poll 15 sh -c "xdotool search --onlyvisible --pid $pid --name '^$title\$'" || fail "no window"
    win=$(xdotool search --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)
    activate_new "$win" || fail "the window did not become active (openbox $(kill -0 "$helpers" 2>/dev/null && echo running || echo gone))"
}

# asks the window manager again until it has taken the window on and made it the active one
activate() { # activate WINDOW
    xdotool windowactivate "$1" >/dev/null 2>&1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
# the first activation, on a busy machine, can come before openbox has taken the new window on:
# once it has not worked for a while, the window is given the keyboard directly as well
activate_new() { # activate_new WINDOW
    poll 5 activate "$1" && return 0
    xdotool windowfocus "$1" >/dev/null 2>&1
    poll 5 activate "$1" || [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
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
has_icon() { [ "$(icon_sizes "$1")" = "16 24 32 48 64 128 " ]; }
poll 15 has_icon "$win" || fail "window icon sizes: $(icon_sizes "$win")"
echo "ok: the window shows the program's icon"
# one program at a time from here on, so that each key goes to the one it is meant for
kill "$pid"
wait "$pid" 2>/dev/null
pid=""

# a key can reach the window before it has taken the focus: press again until it ends
press_until_ended() { # press_until_ended KEY
    for _ in 1 2 3 4 5; do
        xdotool key --clearmodifiers "$1"
        poll 2 ended && return 0
    done
}
# With a Russian and a Latin layout, as Russian desktops have them, the key of Ы ends the program
# whichever is active: on the Latin one it gives Alt+S, and while the Russian one is active Qt
# offers the key as Alt+S besides Alt+Ы. (A keymap of its own, not a key xdotool binds for the
# moment, which the program may read before or after the binding.)
setxkbmap -layout ru,us || fail "setxkbmap"
start
press_until_ended alt+Cyrillic_yeru
expect_exit_0 "Alt+Ы"
setxkbmap -layout us,ru || fail "setxkbmap"
start
press_until_ended alt+s
expect_exit_0 "Alt and the key of Ы on the Latin layout"
setxkbmap -layout us

start
# "Выход" is the last item of the menu that opens: a click just above its lower edge, wherever
# the style puts the items above it
visible() { xdotool search --onlyvisible --pid "$pid" '' | sort; }
visible >"$XDG_RUNTIME_DIR/before-menu"
menu_shown() { menu=$(visible | comm -13 "$XDG_RUNTIME_DIR/before-menu" - | head -n 1); [ -n "$menu" ]; }
xdotool mousemove --window "$win" 30 8 click 1
poll 15 menu_shown || fail "the menu did not open"
menu_height=$(xdotool getwindowgeometry --shell "$menu" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$menu" 30 $((menu_height - 10)) click 1
expect_exit_0 "Программа › Выход"

start
press_until_ended alt+F4
expect_exit_0 "closing the window"

start
xdotool mousemove --window "$win" 100 8 click 1 # "О программе"
poll 10 sh -c "xdotool search --onlyvisible --name '^О прграмме\$'" || fail "no About window"
about=$(xdotool search --onlyvisible --name '^О прграмме$' | head -n 1)
poll 15 has_icon "$about" || fail "About window icon sizes: $(icon_sizes "$about")"
# openbox offers minimise on the About window whatever its hints say; "О программе" brings it back
xdotool windowminimize --sync "$about"
poll 15 sh -c "! xdotool search --onlyvisible --name '^О прграмме\$'" || fail "the About window did not minimise"
# a click can reach the menu while openbox still hands the focus on: click again until it shows
about_back() {
    for _ in 1 2 3; do
        xdotool mousemove --window "$win" 100 8 click 1
        poll 3 sh -c "xdotool search --onlyvisible --name '^О прграмме\$'" && return 0
    done
    return 1
}
about_back || fail "the minimised About window stayed away"
poll 15 sh -c "[ \$(xdotool getactivewindow) = $about ]" || fail "the About window came back, but not active"
echo "ok: a minimised About window comes back in front"
poll 10 activate "$win" || fail "the main window did not become active again"
press_until_ended alt+F4
expect_exit_0 "closing the window while the About window is shown"
xdotool search --onlyvisible --name '^О прграмме$' >/dev/null && fail "the About window stayed"
echo "ok: the About window went with the program"

# The whole result on the clipboard, by Ctrl+Shift+C and by the type slot's context menu. The
# focus starts on the tabs; Tab goes to the type symbols, the arrow keys choose, Tab goes on to
# the next group and, once it shows a type, to the type slot.
clipboard_is() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
result="КТ 3102 Г, 1989, Январь"
start
sleep 0.5 # the window takes the focus a moment after it is active
xdotool key --delay 50 Tab Down Down Down Down Down Down Down Down Down Tab Down Down Down Tab Down Down Down Tab space
xdotool key ctrl+shift+c
poll 15 clipboard_is "$result" || fail "Ctrl+Shift+C copied \"$(timeout 5 xclip -o -selection clipboard)\""
printf 'something else' | xclip -selection clipboard
# "Копировать результат" stands above "Очистить страницу" and "Найти другие маркировки", the last item
xdotool key --delay 100 Tab Menu Up Up Up Return
poll 15 clipboard_is "$result" || fail "the slot's menu copied \"$(timeout 5 xclip -o -selection clipboard)\""
echo "ok: the result copied to the clipboard as \"$result\""
# Escape clears the page: Ctrl+Shift+C then has nothing to copy, and empties the clipboard rather
# than leave an earlier part's result there as if it were this one's
printf 'something else' | xclip -selection clipboard
xdotool key --delay 100 Escape ctrl+shift+c
sleep 1
[ -z "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" ] ||
    fail "after Escape, Ctrl+Shift+C left \"$(timeout 5 xclip -o -selection clipboard)\" on the clipboard"
echo "ok: Escape cleared the page"
press_until_ended alt+F4
expect_exit_0 "closing the window with the result on the clipboard"

# The X server gone under the window: one line of the program's own, and status 1
QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>"$XDG_RUNTIME_DIR/err" &
pid=$!
poll 15 sh -c "xdotool search --onlyvisible --pid $pid --name '^$title\$'" || fail "no window"
kill "$xvfb"
expect_display_lost "X server" "$XDG_RUNTIME_DIR/err"
