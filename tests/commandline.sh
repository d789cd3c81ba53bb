#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a user types it, with no display unless a case names a platform: the help
# and the version print and end with status 0; what the program does not know ends with 2 and
# where to read the help; without a display it says so in one line and ends with 1, not with an abort; Qt's
# own options still reach Qt. Each line is in one language: Russian where the locale's code set
# has Cyrillic (UTF-8, KOI8-R), English where it has not (C). The man page lists the options the
# help lists, and man reads it without a warning.
#     commandline.sh PROGRAM VERSION MANPAGE
set -u
app=$1
version=$2
manpage=$3

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/need.sh"
need man
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=$scratch/out
err=$scratch/err

# run STATUS [NAME=VALUE ...] -- ARGUMENTS...: runs the program with no display, in the C locale
# (so in English) and with the variables given, and expects the status; its output is left in
# $out and $err. A program that is still
# running after two seconds has opened its window, and ends with the status of timeout, 124.
run() {
    expected=$1
    shift
    variables=""
    while [ "$1" != -- ]; do
        variables="$variables $1"
        shift
    done
    shift
    # shellcheck disable=SC2086 # one word per variable
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C $variables timeout 2 "$app" "$@" >"$out" 2>"$err"
    status=$?
    [ "$status" -eq "$expected" ] || fail "morvane $*: status $status, not $expected: $(cat "$err")"
}
expect_silent() { [ ! -s "$1" ] || fail "$2 printed: $(cat "$1")"; }

for option in --version -v; do
    run 0 -- "$option"
    [ "$(cat "$out")" = "morvane $version" ] || fail "$option printed: $(cat "$out")"
    expect_silent "$err" "$option on stderr"
done
echo "ok: --version and -v print morvane $version"

for option in --help -h; do
    run 0 -- "$option"
    [ "$(head -n 1 "$out")" = "Usage: $app [options]" ] || fail "$option begins: $(head -n 1 "$out")"
    grep -q -- '--version' "$out" || fail "$option does not list --version"
    expect_silent "$err" "$option on stderr"
done
echo "ok: --help and -h print the usage"

# arguments | the error line
while IFS='|' read -r arguments error; do
    # shellcheck disable=SC2086 # the arguments split into words
    run 2 -- $arguments
    [ "$(head -n 1 "$err")" = "morvane: $error" ] || fail "morvane $arguments: $(head -n 1 "$err")"
    [ "$(sed -n 2p "$err")" = "Try 'morvane --help' for more information." ] || fail "morvane $arguments: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 2 ] || fail "morvane $arguments printed: $(cat "$err")"
    expect_silent "$out" "morvane $arguments on stdout"
done <<'EOF'
--frob|Unknown option 'frob'.
-x --version|Unknown option 'x'.
marking.png|Unexpected argument 'marking.png'.
-platform|Missing value after '-platform'.
--html a.html --html b.html|Option 'html' is given more than once.
--html=|Option 'html' needs a file name.
--chart c.pdf --html d.html|Options 'chart' and 'html' cannot be given together; write one file at a time.
--html d.html --chart c.pdf|Options 'chart' and 'html' cannot be given together; write one file at a time.
--site a --site b|Option 'site' is given more than once.
--site=|Option 'site' needs a file name.
--html d.html --site e|Options 'html' and 'site' cannot be given together; write one file at a time.
EOF
echo "ok: unknown options and arguments end with status 2 and where to read the help"

run 1 LC_ALL=C.UTF-8 --
[ "$(wc -l <"$err")" -eq 1 ] || fail "without a display it printed: $(cat "$err")"
grep -q '^morvane: для работы нужен графический сеанс' "$err" || fail "without a display: $(cat "$err")"
expect_silent "$out" "without a display, stdout"
run 1 DISPLAY= WAYLAND_DISPLAY= --
echo "ok: without a display it says so in one line and ends with status 1"

# One language a line, in each locale: every line of the help and of the errors, Qt's parser's
# among them, and of a write error with the system's reason. A Russian line has no English word
# but the names it quotes; an English line has no Cyrillic. Both Russian locales are made into
# the scratch folder, which needs no root.
locales=$scratch/locales
mkdir "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>/dev/null && localedef -i ru_RU -f KOI8-R "$locales/ru_RU.KOI8-R" 2>/dev/null \
    || fail "localedef ru_RU (Debian: locales)"
mkdir -m 500 "$scratch/read-only"
for locale in ru_RU.UTF-8 ru_RU.KOI8-R C; do
    for arguments in --help --frobnicate extra --chart "--chart $scratch" "--chart $scratch/no-such-folder/c.pdf" \
        "--chart $scratch/read-only/c.pdf" "--chart c.pdf --html d.html" "--chart c.pdf --paper b5" --platform=x; do
        # shellcheck disable=SC2086 # the arguments split into words
        run_in() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LOCPATH="$locales" LC_ALL=$locale timeout 2 "$app" $arguments; }
        run_in >"$out" 2>"$err"
        cat "$out" "$err" | iconv -f "${locale#*.}" -t UTF-8 | python3 -c '
import re, sys
locale, scratch = sys.argv[1:]
# what a line may quote whatever its language: options, the program, Qt, the format
names = {"morvane", "h", "help", "v", "version", "chart", "html", "frobnicate", "extra", "platform", "style",
         "display", "x", "Qt", "PDF", "A", "paper", "a", "letter", "LC", "PAPER", "b", "site"}
for line in sys.stdin.read().splitlines():
    line = re.sub(re.escape(scratch) + "[^:]*|/[^ :]*morvane", "", line)
    cyrillic = re.search("[а-яА-ЯёЁ]", line)
    english = set(re.findall("[A-Za-z]+", line)) - names
    if locale != "C" and english:
        sys.exit("a line not in Russian alone: " + line)
    if locale == "C" and cyrillic:
        sys.exit("a line not in English alone: " + line)
' "$locale" "$scratch" || fail "$locale: morvane $arguments"
    done
done
echo "ok: in ru_RU.UTF-8 and ru_RU.KOI8-R every line is in Russian, in C in English"

# Too few descriptors or too little memory: one line of the program's own and status 1, not Qt's
# abort or the C++ runtime's. Where memory runs out depends on the machine's libraries: each limit
# leaves room for the chart, runs out with the line, or stops the loader before the program runs.
# The descriptors a test runner leaves open are closed first, as a terminal has none of them.
limited() { # limited ULIMIT-OPTION VALUE ARGUMENTS...: the program under that limit, no display
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C sh -c '
        for fd in 3 4 5 6 7 8 9; do eval "exec $fd>&-"; done
        ulimit "$1" "$2" && shift 2 && exec "$@"' sh "$@" >"$out" 2>"$err"
}
one_line_of_ours() { # one_line_of_ours REASON WHAT
    [ "$(wc -l <"$err")" -eq 1 ] && grep -q "^morvane: .*$1" "$err" || fail "$2: $(cat "$err")"
}
limited -n 5 "$app" --chart "$scratch/chart.pdf"
status=$?
[ "$status" -eq 1 ] || fail "with 5 descriptors: status $status: $(cat "$err")"
one_line_of_ours "too few file descriptors: the limit (ulimit -n) is 5" "with 5 descriptors"
# the sanitizer's shadow memory needs more address space than any of these limits leaves
if [ -z "${ASAN_OPTIONS:-}" ]; then
    ran_out=no
    for kilobytes in 60000 80000 100000 120000; do
        limited -v "$kilobytes" "$app" --chart "$scratch/chart.pdf"
        status=$?
        case $status in
        0) ;;
        1) one_line_of_ours "out of memory\$" "with $kilobytes KiB" && ran_out=yes ;;
        127) grep -q 'error while loading shared libraries' "$err" || fail "with $kilobytes KiB: $(cat "$err")" ;;
        *) fail "with $kilobytes KiB: status $status: $(cat "$err")" ;;
        esac
    done
    [ "$ran_out" = yes ] || echo "note: none of the memory limits tried ran out inside the program here"
fi
echo "ok: too few descriptors or too little memory is said in one line, with status 1"

run 0 -- -platform offscreen -style fusion -reverse --version
run 124 -- -platform offscreen -style fusion
run 124 QT_QPA_PLATFORM=offscreen --
echo "ok: Qt's options and QT_QPA_PLATFORM reach Qt"

# The options of the man page's OPTIONS section, as the help writes them: "-h, --help", and
# "--chart file" for "--chart <file>".
man_options() {
    sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$manpage" | sed 's/\\f[BIR]//g; s/\\-/-/g'
}
run 0 -- --help
[ "$(man_options)" = "$(sed -n 's/[<>]//g; s/^  \(-[^ ]*\( [-a-z][^ ]*\)*\)  .*/\1/p' "$out")" ] \
    || fail "the man page lists $(man_options | tr '\n' ' '); the help lists $(grep '^  -' "$out")"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
echo "ok: the man page lists the options the help lists, and man reads it without a warning"
