#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The print preview at 150 % and 200 % under Wine (144 and 192 dpi) on a 1280 × 1024 screen with
# a window manager:
#   winepreview.sh WINE_RUN WINE_DIR PROGRAM.exe
# Ctrl+P opens the preview on the screen, and the last button its toolbar shows is "Печать":
# clicked, it opens the print or, without a printer, the PDF export dialog. Qt would open the
# preview two thirds of the screen wide, which hides "Печать" behind the toolbar's overflow
# button, and at 200 % the toolbar is wider than the screen. WINE_RUN runs a Windows program in
# the Wine prefix in WINE_DIR, whose DPI is set back afterwards. The preview at each DPI is kept
# as a picture beside the prefix.
set -u
wine_run=$1
wine_dir=$2
app=$3
screen_w=1280
screen_h=1024

fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/sessiontools.sh"

wine_run() { "$wine_run" "$wine_dir" -- "$@"; }
desktop='HKCU\Control Panel\Desktop'
# the prefix's own DPI, if it has one, to set back
dpi=$(wine_run reg query "$desktop" /v LogPixels 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
restore_dpi() {
    if [ -n "$dpi" ]; then
        wine_run reg add "$desktop" /v LogPixels /t REG_DWORD /d "$dpi" /f
    else
        wine_run reg delete "$desktop" /v LogPixels /f
    fi >/dev/null 2>&1
}
version=$(wine_run "$app" --version) || fail "--version: $version"
title="Morvane v$(echo "$version" | tr -d '\r' | cut -d' ' -f2)"

start_xvfb
start_window_manager openbox || fail "openbox did not start"
trap 'end_session; restore_dpi' EXIT
# the DPI and the window's size there
for setting in "144 780x671" "192 1040x894"; do
# shellcheck disable=SC2086 # two words
set -- $setting
dpi_now=$1 window_size=$2
wine_run reg add "$desktop" /v LogPixels /t REG_DWORD /d "$dpi_now" /f >/dev/null 2>&1 || fail "could not set $dpi_now dpi"
# Wine reads the DPI as its server starts
WINEPREFIX="$wine_dir/prefix" wineserver -k 2>/dev/null

wine_run "$app" >/dev/null 2>&1 &
pid=$!
poll 30 sh -c "xdotool search --onlyvisible --name '^$title\$'" || fail "no window"
win=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
size() { xwininfo -id "$1" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd x; }
[ "$(size "$win")" = "$window_size" ] || fail "at $dpi_now dpi the window is $(size "$win"), not $window_size"
poll 10 sh -c "xdotool windowactivate $win && [ \$(xdotool getactivewindow) = $win ]" || fail "the window did not become active"
xdotool key ctrl+p
preview_title='Просмотр печати'
poll 30 sh -c "xdotool search --onlyvisible --name '^$preview_title\$'" || fail "Ctrl+P opened no preview"
preview=$(xdotool search --onlyvisible --name "^$preview_title\$" | head -n 1)
xwininfo -id "$preview" | awk -v sw="$screen_w" -v sh="$screen_h" '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width/ { w = $NF } /Height/ { h = $NF } END { exit !(x >= 0 && y >= 0 && x + w <= sw && y + h <= sh) }' \
    || fail "the preview is not whole on the screen: $(xwininfo -id "$preview" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"

# last_button: the right end of the dark pixels in the toolbar's band (above the frame round the
# pages, less the window's right edge), once the preview has drawn the grey round its page; the
# band's height is left in $band
last_button() {
    width=$(xwininfo -id "$preview" | sed -n 's/^ *Width: *//p')
    import -window "$preview" "$XDG_RUNTIME_DIR/preview.png" || return 1
    # down the right edge, past the last button, the toolbar's grey goes to the frame round the pages
    band=$(convert "$XDG_RUNTIME_DIR/preview.png" -crop 1x200+$((width - 20))+0 +repage -colorspace gray -depth 8 txt:- \
        | awk -F'[,:() ]+' 'NR > 1 && $2 > 3 && $3 < 150 { print $2 - 1; exit }')
    [ -n "$band" ] || return 1
    grey=$(convert "$XDG_RUNTIME_DIR/preview.png" -crop +0+"$band" +repage -fuzz 2% -fill black \
        +opaque 'rgb(160,160,164)' -format '%[fx:mean > 0.1]' info:)
    [ "$grey" = 1 ] || return 1
    convert "$XDG_RUNTIME_DIR/preview.png" -crop $((width - 8))x$((band - 4))+0+4 +repage -colorspace gray -threshold 40% \
        -negate -scale $((width - 8))x1! -depth 8 txt:- | awk -F'[,:() ]+' 'NR > 1 && $3 > 0 { x = $1 } END { if (x == "") exit 1; print x }'
}
poll 20 last_button || fail "the preview showed no page, or no toolbar"
last_button >"$XDG_RUNTIME_DIR/end"
end=$(cat "$XDG_RUNTIME_DIR/end")
cp "$XDG_RUNTIME_DIR/preview.png" "$(dirname "$wine_dir")/preview-$dpi_now-dpi.png"
dialogs='^(Экспорт в PDF|Печать|Print)$'
xdotool mousemove --window "$preview" $((end - band / 3)) $((band / 2)) click 1
poll 20 sh -c "xdotool search --onlyvisible --name '$dialogs'" \
    || fail "at $dpi_now dpi the toolbar's last button (ending at x = $end) is not \"Печать\": it opened no print or PDF export dialog"
echo "ok: at $dpi_now dpi the preview is whole on the 1280 × 1024 screen, and the last button its toolbar shows prints"

closed() { xdotool key --clearmodifiers Escape && ! xdotool search --onlyvisible --name "$1"; }
poll 10 closed "$dialogs" || fail "Escape did not close the print dialog"
poll 10 closed "^$preview_title\$" || fail "Escape did not close the preview"
poll 10 sh -c "xdotool windowactivate $win && [ \$(xdotool getactivewindow) = $win ]" || fail "the window did not become active again"
for _ in 1 2 3 4 5; do
    xdotool key --clearmodifiers alt+s
    poll 2 ended && break
done
expect_exit_0 "Alt+S after the preview at $dpi_now dpi"
done
