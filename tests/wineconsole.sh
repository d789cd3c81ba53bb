#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program at the command line under Wine, with no display, and what its files tell
# Windows about it:
#   wineconsole.sh WINE_RUN WINE_DIR FOLDER
# In a batch file, "morvane" is the console twin morvane.com: its lines come in order with the
# batch's own and its status reaches %ERRORLEVEL%; "/?" prints the help, which names no X11
# option. Each line is in one language: on a console, which shows every letter, in Russian, Qt's
# parser's words too; in a file or a pipe, in Russian where the code page it is read back in has
# Cyrillic and in English where it has not. That code page is the console's (866 in a Russian
# Windows), so that "type" shows the file right, and without a console the system's (1251). --chart writes "таблица.pdf" and "Müller.pdf" under
# those names in an English and a Russian Windows. Both executables carry their manifest, the
# version information in Russian and English, and the icon Qt gives the windows.
set -u
wine_run=$1
wine_dir=$2
folder=$3

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Wine takes the Windows locale, and with it the code pages, from the Unix one; the two locales
# are made into the scratch folder, which needs no root.
mkdir "$scratch/locales"
for locale in en_US ru_RU; do
    localedef -i "$locale" -f UTF-8 "$scratch/locales/$locale.UTF-8" || fail "localedef $locale"
done
# in_locale en_US|ru_RU PROGRAM [ARGUMENT...]: runs it in that Windows, from the scratch folder
in_locale() {
    locale=$1
    shift
    (cd "$scratch" && LOCPATH="$scratch/locales" LC_ALL="$locale.UTF-8" "$wine_run" "$wine_dir" -- "$@")
}
windows_path() { echo "Z:$1" | tr / '\\'; }
# batch NAME LINE...: a batch file that starts in the program's folder, in the code page
# $code_page, as cmd reads a batch file in the console's (UTF-8 where none is set)
batch() {
    file=$scratch/$1.cmd
    shift
    {
        printf '@echo off\r\ncd /d "%s"\r\n' "$(windows_path "$folder")"
        for line in "$@"; do printf '%s\r\n' "$line"; done
    } | iconv -t "${code_page:-UTF-8}" >"$file"
    windows_path "$file"
}
nowhere=$(windows_path "$scratch/no-such-folder/chart.pdf")
russian="morvane: не удалось записать таблицу: $nowhere: такой папки нет"

commands=$(batch order 'morvane --version' 'echo status %ERRORLEVEL%' 'morvane --frob 2>&1' 'echo status %ERRORLEVEL%' \
    'morvane /?' 'echo status %ERRORLEVEL%')
output=$(in_locale en_US cmd /c "$commands" | tr -d '\r')
printf '%s\n' "$output" | head -n 1 | grep -q '^morvane [0-9.]*$' || fail "cmd printed: $output"
[ "$(printf '%s\n' "$output" | sed -n 2,5p)" = "status 0
morvane: Unknown option 'frob'.
Try 'morvane --help' for more information.
status 2" ] || fail "cmd printed: $output"
printf '%s\n' "$output" | sed -n 6p | grep -q '^Usage: morvane' || fail "/? printed: $output"
[ "$(printf '%s\n' "$output" | tail -n 1)" = "status 0" ] || fail "/? ended with: $(printf '%s\n' "$output" | tail -n 1)"
! printf '%s\n' "$output" | grep -q -- '-display' || fail "the help names -display: $output"
echo "ok: in cmd, morvane.com prints in order, its status reaches %ERRORLEVEL%, and /? prints the help"

# on_console LOCALE BATCH: what the batch writes on a console in that Windows: a pseudo-terminal,
# which Wine's console writes to in UTF-8, wide enough for the whole line
on_console() {
    LOCPATH="$scratch/locales" LC_ALL="$1.UTF-8" \
        script -qec "stty cols 500; '$wine_run' '$wine_dir' -- cmd /c '$2'" /dev/null </dev/null \
        | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r'
}
# one_language russian|english: every line of the standard input is in that language alone
one_language() {
    python3 -c '
import re, sys
# what a line may quote whatever its language: options, the program, Qt, the format, the paths
names = {"morvane", "h", "help", "v", "version", "chart", "html", "frobnicate", "extra", "platform", "style",
         "Qt", "PDF", "A", "status", "paper", "a", "letter", "LC", "PAPER", "site"}
for line in sys.stdin.read().splitlines():
    line = re.sub(r"[A-Z]:\\[^:]*", "", line)
    english = set(re.findall("[A-Za-z]+", line)) - names
    if sys.argv[1] == "russian" and english or sys.argv[1] == "english" and re.search("[а-яА-ЯёЁ]", line):
        sys.exit("a line not in " + sys.argv[1] + " alone: " + line)
' "$1"
}
mkdir "$scratch/Мои таблицы" "$scratch/My charts"
err_file=$(windows_path "$scratch/err.txt")
# the locale, the console's code page, the two words of a folder's name, the language a file gets
for windows in "ru_RU CP866 Мои таблицы russian" "en_US CP437 My charts english"; do
    # shellcheck disable=SC2086 # four words
    set -- $windows
    code_page=$2 charts=$(windows_path "$scratch/$3 $4") redirected=$5
    commands=$(batch console "morvane --frobnicate" "morvane extra" "morvane --chart" "morvane --chart \"$charts\"" \
        "morvane --chart $nowhere" 'echo status %ERRORLEVEL%' "morvane --chart $nowhere 2> $err_file" \
        'echo typed' "type $err_file" 'echo typed' "morvane /?")
    output=$(on_console "$1" "$commands")
    typed=$(printf '%s\n' "$output" | sed -n '/^typed$/,/^typed$/p' | sed '/^typed$/d')
    for line in "$russian" "morvane: не удалось записать таблицу: $charts: это папка, а не файл" "status 1" \
        "Использование: morvane [параметры]"; do
        printf '%s\n' "$output" | grep -qxF -- "$line" || fail "$1, on a console, no line \"$line\": $output"
    done
    printf '%s\n' "$output" | sed '/^typed$/,/^typed$/d' | one_language russian || fail "$1, on a console: $output"
    [ "$(printf '%s\n' "$typed" | grep -c "^morvane: .*: $(printf '%s' "$nowhere" | sed 's/\\/\\\\/g'): ")" -eq 1 ] \
        && printf '%s\n' "$typed" | one_language "$redirected" || fail "$1, type of the redirected error: $typed"
    echo "ok: on a console in $1 every line is in Russian, and type shows a redirected error in $redirected"
done
code_page=

in_locale ru_RU "$folder/morvane.com" --chart "$nowhere" 2>"$scratch/err"
[ $? -eq 1 ] || fail "--chart into no folder did not end with status 1"
iconv -f CP1251 -t UTF-8 "$scratch/err" | grep -qF -- "$russian" || fail "redirected in a Russian Windows: $(cat "$scratch/err")"
in_locale en_US "$folder/morvane.com" --chart "$nowhere" 2>"$scratch/err"
grep -qF -- "morvane: cannot write the chart: $nowhere: " "$scratch/err" || fail "redirected in an English Windows: $(cat "$scratch/err")"
echo "ok: redirected, it is in the code page of a Russian Windows, and in English in an English one"

for locale in en_US ru_RU; do
    for name in таблица.pdf Müller.pdf; do
        in_locale "$locale" "$folder/morvane.exe" --chart "$name" 2>/dev/null || fail "$locale: --chart $name"
        [ -s "$scratch/$name" ] || fail "$locale: --chart $name wrote: $(ls "$scratch")"
        rm "$scratch/$name"
    done
done
echo "ok: --chart writes таблица.pdf and Müller.pdf under those names in an English and a Russian Windows"

# the site into a folder it makes, named in Cyrillic, as Windows names its files
in_locale ru_RU "$folder/morvane.exe" --site сайт 2>"$scratch/err" || fail "--site: $(cat "$scratch/err")"
for file in index.html manifest.webmanifest serviceworker.js; do
    [ -s "$scratch/сайт/$file" ] || fail "--site wrote: $(ls "$scratch/сайт")"
done
grep -q 'rel="manifest"' "$scratch/сайт/index.html" || fail "the site's page names no manifest"
echo "ok: --site writes the page, its manifest and its worker into a folder it makes"

subsystem() { x86_64-w64-mingw32-objdump -p "$folder/$1" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p'; }
[ "$(subsystem morvane.com)" = "(Windows CUI)" ] || fail "morvane.com is $(subsystem morvane.com)"
[ "$(subsystem morvane.exe)" = "(Windows GUI)" ] || fail "morvane.exe is $(subsystem morvane.exe)"
for program in morvane.exe morvane.com; do
    manifest=$(wrestool -x --raw -t 24 "$folder/$program")
    for wanted in '<dpiAwareness [^>]*>PerMonitorV2</dpiAwareness>' 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' \
        'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' 'requestedExecutionLevel level="asInvoker"'; do
        printf '%s\n' "$manifest" | grep -q "$wanted" || fail "the manifest of $program lacks $wanted: $manifest"
    done
    wrestool -l -t 14 "$folder/$program" | grep -q -- "--name='IDI_ICON1'" || fail "$program has no icon IDI_ICON1"
    # each block of the version information, Russian and English, with its FileDescription
    wrestool -x --raw -t 16 "$folder/$program" | python3 -c '
import re, sys
data = sys.stdin.buffer.read()
text = data.decode("utf-16-le", "replace")
blocks = {"041904B0": "Разработчики Morvane", "040904B0": "Morvane developers"}
starts = sorted((text.find(block), block) for block in blocks)
for (start, block), (end, _) in zip(starts, starts[1:] + [(len(text), "")]):
    strings = text[start:end]
    if start < 0 or not re.search("FileDescription\0+Morvane\0", strings) or blocks[block] not in strings:
        sys.exit("no block " + block + " with FileDescription Morvane and " + blocks[block])
if b"\x19\x04\xb0\x04\x09\x04\xb0\x04" not in data:
    sys.exit("the translations are not 0x419 and 0x409")
' || fail "the version information of $program"
done
echo "ok: morvane.exe and morvane.com carry the manifest, the Russian and English version information and the icon"
