#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer and the uninstaller under Wine, in a real X session with a window manager:
#   wineinstaller.sh WINE_RUN WINE_DIR SETUP.exe
# Windows 7 is refused before anything is installed. While Morvane runs, the installer and the
# uninstaller (/S) end with status 2 and change nothing. The uninstaller keeps a file the user
# saved in the program's folder, with the folder. /CurrentUser installs without administrator
# rights into the user's programs folder and registers there, and its uninstaller removes it. The
# installer says it knows the screen's DPI.
set -u
wine_run=$1
wine_dir=$2
setup=$3
screen_w=1024
screen_h=768

fail() { echo "FAIL: $*"; exit 1; }

. "$(dirname "$0")/sessiontools.sh"

wine_run() { "$wine_run" "$wine_dir" -- "$@"; }
unix_path() { WINEPREFIX="$wine_dir/prefix" winepath -u "$1" 2>/dev/null; }
all_users=$wine_dir/prefix/drive_c/Program\ Files/Morvane
all_users_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvane'
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvane'
registered() { wine_run reg query "$1" 2>/dev/null | grep -q DisplayName; }
# uninstall FOLDER [OPTION...]: the uninstaller runs on from a copy of itself, so that it can
# remove its own file; the copy's work is done once the program's file and its entry are gone
uninstall() {
    folder=$1
    shift
    wine_run "$folder/uninstall.exe" /S "$@" || fail "uninstall.exe /S $*"
    poll 30 sh -c "[ ! -e '$folder/morvane.exe' ] && [ ! -e '$folder/uninstall.exe' ]" || fail "uninstall.exe /S $* left the program"
}

wrestool -x --raw -t 24 "$setup" | grep -q '<dpiAware[^>]*>true</dpiAware>' || fail "the installer declares no DPI awareness"
echo "ok: the installer is DPI aware"

wine_run winecfg -v win7
wine_run "$setup" /S
status=$?
wine_run winecfg -v win10
[ "$status" -ne 0 ] || fail "Windows 7: setup.exe /S ended with status 0"
[ ! -e "$all_users" ] || fail "Windows 7: setup.exe /S installed the program"
echo "ok: on Windows 7 the installer ends with status $status and installs nothing"

wine_run "$setup" /S || fail "setup.exe /S"
version=$(wine_run "$all_users/morvane.exe" --version | tr -d '\r' | cut -d' ' -f2)
title="Morvane v$version"

start_xvfb
start_window_manager openbox || fail "openbox did not start"
wine_run "$all_users/morvane.exe" >/dev/null 2>&1 &
pid=$!
poll 30 sh -c "xdotool search --onlyvisible --name '^$title\$'" || fail "no window"
win=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
installed=$(stat -c %Y "$all_users/morvane.exe")
# in place (_?=, which takes no quotes: the short name), so that the status is the uninstaller's own
wine_run "$all_users/uninstall.exe" /S '_?=C:\PROGRA~1\Morvane'
status=$?
[ "$status" -eq 2 ] || fail "uninstall.exe /S while Morvane runs: status $status"
[ -e "$all_users/morvane.exe" ] && registered "$all_users_key" || fail "uninstall.exe /S while Morvane runs removed something"
wine_run "$setup" /S
status=$?
[ "$status" -eq 2 ] || fail "setup.exe /S while Morvane runs: status $status"
[ "$(stat -c %Y "$all_users/morvane.exe")" = "$installed" ] || fail "setup.exe /S while Morvane runs replaced the program"
echo "ok: while Morvane runs, setup.exe /S and uninstall.exe /S end with status 2 and change nothing"
poll 10 sh -c "xdotool windowactivate $win && [ \$(xdotool getactivewindow) = $win ]" || fail "the window did not become active"
for _ in 1 2 3 4 5; do
    xdotool key --clearmodifiers alt+s
    poll 2 ended && break
done
expect_exit_0 "Alt+S"

saved="$all_users/таблица.pdf"
echo "%PDF" >"$saved"
uninstall "$all_users"
! registered "$all_users_key" || fail "uninstall.exe /S left its entry"
[ "$(ls "$all_users")" = "таблица.pdf" ] || fail "uninstall.exe /S left: $(ls "$all_users")"
rm -r "$all_users"
echo "ok: uninstall.exe /S keeps the file the user saved in the program's folder"

wine_run "$setup" /S /CurrentUser || fail "setup.exe /S /CurrentUser"
per_user=$(unix_path "$(wine_run cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Programs/Morvane
[ -e "$per_user/morvane.exe" ] || fail "setup.exe /S /CurrentUser did not install into $per_user"
registered "$user_key" || fail "setup.exe /S /CurrentUser did not register for the user"
! registered "$all_users_key" && [ ! -e "$all_users" ] || fail "setup.exe /S /CurrentUser installed for everyone"
uninstall "$per_user" /CurrentUser
! registered "$user_key" && [ ! -e "$per_user" ] || fail "uninstall.exe /S /CurrentUser left something"
echo "ok: /CurrentUser installs into the user's programs folder, and its uninstaller removes it"
