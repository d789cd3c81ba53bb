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

# --- One install a machine, where /D= says, in a Russian Windows ------------------------------
# The installer as typed in a Russian console: cmd reads the batch file in the console's code
# page, 866, and hands "/D=" on with its spaces and without quotes, as NSIS takes it.
locales=$XDG_RUNTIME_DIR/locales
mkdir "$locales" && localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" || fail "localedef ru_RU"
in_russian() { LOCPATH="$locales" LC_ALL=ru_RU.UTF-8 "$wine_run" "$wine_dir" -- "$@"; }
windows_path() { echo "Z:$1" | tr / '\\'; }
setup_typed() {
    printf '@"%s" %s\r\n' "$(windows_path "$setup")" "$*" | iconv -t CP866 >"$XDG_RUNTIME_DIR/setup.cmd"
    in_russian cmd /c "$(windows_path "$XDG_RUNTIME_DIR/setup.cmd")"
}
drive_c=$wine_dir/prefix/drive_c
users_folder='C:\users\Public\Мои программы\Morvane КТ-26'
everyones_folder='C:\Другие программы\Morvane КТ-26'
users_files=$drive_c/users/Public/Мои\ программы/Morvane\ КТ-26
everyones_files=$drive_c/Другие\ программы/Morvane\ КТ-26
user_shortcut=$(unix_path "$(wine_run cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs/Morvane.lnk
all_users_shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvane.lnk"
# installed_once FILES KEY SHORTCUT: the program is in FILES, KEY is its one uninstall entry and
# SHORTCUT its one Start-menu shortcut
installed_once() {
    [ -e "$1/morvane.exe" ] || fail "not installed into $1: $(find "$drive_c" -name morvane.exe)"
    [ "$(find "$drive_c" -name morvane.exe | wc -l)" -eq 1 ] || fail "installed twice: $(find "$drive_c" -name morvane.exe)"
    registered "$2" || fail "no entry $2"
    for key in "$all_users_key" "$user_key"; do
        [ "$key" = "$2" ] || ! registered "$key" || fail "a second entry, $key"
    done
    [ -e "$3" ] || fail "no shortcut $3"
    [ "$(find "$drive_c" -name Morvane.lnk | wc -l)" -eq 1 ] || fail "shortcuts: $(find "$drive_c" -name Morvane.lnk)"
}
# value KEY NAME: the entry's value, as reg prints it in the console's code page
value() { in_russian reg query "$1" /v "$2" | tr -d '\r' | iconv -f CP866 -t UTF-8 | sed -n 's/.*REG_SZ *//p'; }
location() { value "$1" InstallLocation; }

setup_typed /S /CurrentUser "/D=$users_folder" || fail "setup.exe /S /CurrentUser /D=$users_folder"
installed_once "$users_files" "$user_key" "$user_shortcut"
[ "$(location "$user_key")" = "$users_folder" ] || fail "the entry names $(location "$user_key")"
[ "$(value "$user_key" Publisher)" = "Разработчики Morvane" ] || fail "the publisher is $(value "$user_key" Publisher)"
before=$(stat -c %Y "$users_files/uninstall.exe")
sleep 1
setup_typed /S || fail "setup.exe /S over the install for the user"
installed_once "$users_files" "$user_key" "$user_shortcut"
[ "$(stat -c %Y "$users_files/uninstall.exe")" != "$before" ] || fail "setup.exe /S did not update the install for the user"
echo "ok: /S /CurrentUser /D= installs into $users_folder, and /S again updates it there"

# The same setup run by hand, through every page with the keys a person presses: its mode and its
# folder are the install's, the finish page offers to start Morvane, which starts, and the install
# is still the one. Each page is kept as a picture beside the Wine prefix.
pages=$(dirname "$wine_dir")/installer-pages
rm -rf "$pages" && mkdir -p "$pages"
caption='^Установка Morvane'
installer_window() { xdotool search --onlyvisible --name "$caption" | head -n 1; }
# page NAME [KEY...]: the installer's window as it is now, kept as NAME.png, then the keys
page() {
    name=$1
    shift
    sleep 1
    poll 20 installer_window || fail "no installer window for $name"
    import -window "$(installer_window)" "$pages/$name.png" || fail "no picture of $name"
    [ $# -eq 0 ] || xdotool key --clearmodifiers "$@"
}
# on_finish_page: the page with the picture down its left side, which the others have not
on_finish_page() {
    import -window "$(installer_window)" png:- | convert png:- -format '%[fx:p{30,150}.b - p{30,150}.r > 0.3]' info: | grep -q 1
}
# finish NAME: once the files are in, Return on the finish page, whose "Запустить Morvane" is
# checked, ends the installer and starts Morvane, which Alt+S ends
finish() {
    poll 60 on_finish_page || fail "no finish page"
    page "$1" Return
    poll 30 sh -c "xdotool search --onlyvisible --name '^$title\$'" || fail "the finish page did not start Morvane"
    expect_exit_0 "the installer's finish page"
    program=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    poll 10 sh -c "xdotool windowactivate $program && [ \$(xdotool getactivewindow) = $program ]" || fail "Morvane did not become active"
    for _ in 1 2 3 4 5; do
        xdotool key --clearmodifiers alt+s
        poll 2 sh -c "! xdotool search --onlyvisible --name '^$title\$'" && break
    done
    ! xdotool search --onlyvisible --name "^$title\$" >/dev/null || fail "Alt+S did not end the Morvane the installer started"
}
in_russian "$setup" >/dev/null 2>&1 &
pid=$!
page 1-mode Return
page 2-folder Return
finish 3-finish
installed_once "$users_files" "$user_key" "$user_shortcut"
echo "ok: setup by hand over the install for the user keeps its mode and folder and starts Morvane from its finish page"

setup_typed /S /AllUsers "/D=$everyones_folder" || fail "setup.exe /S /AllUsers /D=$everyones_folder"
installed_once "$everyones_files" "$all_users_key" "$all_users_shortcut"
[ "$(location "$all_users_key")" = "$everyones_folder" ] || fail "the entry names $(location "$all_users_key")"
echo "ok: /S /AllUsers /D= installs into $everyones_folder and removes the install for the user first"

# By hand, the other mode, "for the current user alone", chosen on the first page: the installer
# asks whether to remove the install for everyone, and does on "Да".
in_russian "$setup" >/dev/null 2>&1 &
pid=$!
poll 20 installer_window && sleep 1 || fail "no installer window"
xdotool mousemove --window "$(installer_window)" 52 180 click 1
page 4-mode-chosen Return
page 5-folder Return
sleep 1
poll 20 sh -c "xdotool search --onlyvisible --name '^Установка Morvane' | wc -l | grep -q 2" || fail "no question whether to remove the install for everyone"
question=$(xdotool search --onlyvisible --name '^Установка Morvane' | tail -n 1)
import -window "$question" "$pages/6-question.png"
xdotool windowactivate "$question" key --clearmodifiers Return
finish 7-finish
per_user=$(unix_path "$(wine_run cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Programs/Morvane
installed_once "$per_user" "$user_key" "$user_shortcut"
echo "ok: setup by hand for the user alone removes the install for everyone, after asking"

# The uninstaller by hand, as "Programs and Features" starts it, and the refusal of Windows 7.
caption='^Удаление Morvane'
in_russian "$per_user/uninstall.exe" /CurrentUser >/dev/null 2>&1 &
page 8-uninstall-confirm Return
poll 30 sh -c "[ ! -e '$per_user/morvane.exe' ]" || fail "the uninstaller by hand left the program"
page 9-uninstall-done Return
poll 30 sh -c "! xdotool search --onlyvisible --name '$caption'" || fail "the uninstaller's window stayed"
! registered "$user_key" && [ -z "$(find "$drive_c" -name morvane.exe)" ] || fail "the uninstaller by hand left something"
echo "ok: the uninstaller by hand removes the program"
caption='^Установка Morvane'
wine_run winecfg -v win7
in_russian "$setup" >/dev/null 2>&1 &
pid=$!
page 10-windows-7 Return
poll 10 ended || fail "the refusal of Windows 7 did not end the installer"
wait "$pid"
status=$?
wine_run winecfg -v win10
[ "$status" -eq 3 ] || fail "the refusal of Windows 7 ended the installer with status $status"
echo "ok: by hand on Windows 7 the installer says it needs Windows 10 or 11 and ends with status 3"
