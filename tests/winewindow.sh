#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine in a real X session with a window manager:
#   winewindow.sh WINE_RUN WINE_DIR PROGRAM.exe
# --version and --help reach a pipe and an unknown option gives status 2; --chart writes the
# printable chart; the window is 520 × 447; a marking chosen by clicks is drawn with every stem
# of its glyphs ("I" of 1997, the "И" of the group and of "Июнь", which Qt's GDI font engine lost
# under Wine), and Ctrl+Shift+C puts it on the X clipboard as one line; Alt+S (the key of Ы on a
# Latin layout) ends the program with status 0; started with no stream, --help shows a message
# box. WINE_RUN runs a Windows program in the Wine prefix in WINE_DIR.
set -u
wine_run=$1
wine_dir=$2
app=$3
screen_w=1024
screen_h=768

fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/sessiontools.sh"

version=$("$wine_run" "$wine_dir" -- "$app" --version) || fail "--version: $version"
title="Morvane v$(echo "$version" | tr -d '\r' | cut -d' ' -f2)"
echo "ok: --version prints \"$(echo "$version" | tr -d '\r')\""
"$wine_run" "$wine_dir" -- "$app" --help | grep -q '^Usage: ' || fail "--help printed no usage"
"$wine_run" "$wine_dir" -- "$app" --no-such-option >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended it with status $status"
echo "ok: --help prints the usage, an unknown option ends it with status 2"

# The printable chart, written as a PDF with its text, as on Linux.
chart_dir=$(mktemp -d)
# The paper is the user's locale's (Wine takes it from the Unix locale), or the one --paper names.
(cd "$chart_dir" && "$wine_run" "$wine_dir" -- "$app" --chart chart.pdf) || fail "--chart ended with status $?"
pdftotext "$chart_dir/chart.pdf" - | grep -q 'Указатель по типам' || fail "the chart has no type index"
pdfinfo "$chart_dir/chart.pdf" | grep -q '^Page size: .*(\(A4\|letter\))$' || fail "the chart is neither on A4 nor on Letter"
for paper in a4 letter; do
    (cd "$chart_dir" && "$wine_run" "$wine_dir" -- "$app" --chart $paper.pdf --paper $paper) \
        || fail "--chart --paper $paper ended with status $?"
    pdfinfo "$chart_dir/$paper.pdf" | grep -qi "^Page size: .*($paper)$" || fail "--paper $paper wrote another paper"
done
rm -rf "$chart_dir"
echo "ok: --chart writes the chart on A4, with its text"

start_xvfb
start_window_manager openbox || fail "openbox did not start"

"$wine_run" "$wine_dir" -- "$app" >/dev/null 2>&1 &
pid=$!
poll 30 sh -c "xdotool search --onlyvisible --name '^$title\$'" || fail "no window"
win=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
poll 10 sh -c "xdotool windowactivate $win && [ \$(xdotool getactivewindow) = $win ]" || fail "the window did not become active"
info=$(xwininfo -id "$win")
size="$(echo "$info" | sed -n 's/^ *Width: *//p') × $(echo "$info" | sed -n 's/^ *Height: *//p')"
[ "$size" = "520 × 447" ] || fail "window size $size"
echo "ok: the window is $size"

# A second copy opens down and right of the first, as Windows cascades windows (by a title bar's
# height, less where the screen's bottom stops it), and Alt+S ends it alone.
at() { xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd ' '; }
first_pid=$pid
"$wine_run" "$wine_dir" -- "$app" >/dev/null 2>&1 &
pid=$!
poll 30 sh -c "[ \$(xdotool search --onlyvisible --name '^$title\$' | wc -l) -eq 2 ]" || fail "no second window"
second=$(xdotool search --onlyvisible --name "^$title\$" | grep -vx "$win" | head -n 1)
read -r x1 y1 <<EOF2
$(at "$win")
EOF2
read -r x2 y2 <<EOF2
$(at "$second")
EOF2
[ $((x2 - x1)) -gt 10 ] && [ $((y2 - y1)) -gt 10 ] || fail "the second copy is at $x2, $y2, the first at $x1, $y1"
poll 10 sh -c "xdotool windowactivate $second && [ \$(xdotool getactivewindow) = $second ]" || fail "the second window did not become active"
for _ in 1 2 3 4 5; do
    xdotool key --clearmodifiers alt+s
    poll 2 ended && break
done
expect_exit_0 "Alt+S in the second copy"
pid=$first_pid
echo "ok: a second copy opens $((x2 - x1)) pixels right and $((y2 - y1)) down of the first"
poll 10 sh -c "xdotool windowactivate $win && [ \$(xdotool getactivewindow) = $win ]" || fail "the window did not become active again"

# The code page, by clicks in the window: КТ 3102, group И, 1997, June.
for at in "176 238" "264 205" "328 269" "400 173"; do
    # shellcheck disable=SC2086 # x and y
    xdotool mousemove --window "$win" $at click 1
done
result="КТ 3102 И, 1997, Июнь"
clipboard_is() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
copied() { xdotool key ctrl+shift+c && clipboard_is "$result"; }
poll 10 copied || fail "Ctrl+Shift+C copied \"$(timeout 5 xclip -o -selection clipboard)\""
echo "ok: the marking chosen by clicks copied to the clipboard as \"$result\""

# stems X Y W H: how many columns of the window's W × H pixels at X, Y hold 7 dark pixels or more,
# the vertical strokes of a glyph 8 pixels high
stems() {
    import -window "$win" png:- | convert png:- -crop "$3x$4+$1+$2" -colorspace gray -threshold 50% txt:- \
        | awk -F'[,: ]+' 'NR > 1 && /black|#000000/ { ink[$1]++ } END { n = 0; for (x in ink) n += ink[x] >= 7; print n }'
}
for glyph in "I 1997:334 263 12 14:1" "И group:84 258 14 14:2" "И Июнь:74 282 10 14:2"; do
    where=$(echo "$glyph" | cut -d: -f2)
    # shellcheck disable=SC2086 # the region's four numbers
    found=$(stems $where)
    [ "$found" = "$(echo "$glyph" | cut -d: -f3)" ] || fail "$(echo "$glyph" | cut -d: -f1) has $found stems"
done
echo "ok: \"I\" and \"И\" are drawn with all their stems"

for _ in 1 2 3 4 5; do
    xdotool key --clearmodifiers alt+s
    poll 2 ended && break
done
expect_exit_0 "Alt+S"

# Started as from Explorer, with no console and no stream (start hands it none), --help shows the
# help in a message box under the program's title, which Return closes.
"$wine_run" "$wine_dir" -- start /wait /unix "$app" --help </dev/null >/dev/null 2>&1 &
pid=$!
poll 30 sh -c "xdotool search --onlyvisible --name '^$title\$'" || fail "--help without a stream showed no message box"
box=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
poll 10 sh -c "xdotool windowactivate $box && [ \$(xdotool getactivewindow) = $box ]" || fail "the help's box did not become active"
xdotool key Return
expect_exit_0 "Return in the help's message box"
