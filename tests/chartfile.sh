#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `morvane --chart FILE` as a user types it, with no display: it writes an A4 PDF of as many
# pages as its footers count, titled, replaces a regular file that is there whole, keeping whose
# it is, writes into a FIFO, a device, a pipe or through a symlink without replacing it, follows
# a symlink only where the kernel would, says in one line why a file cannot be written and ends
# with 1, makes no folder on the way, and takes exactly one file named in UTF-8, else ends with 2.
#     chartfile.sh PROGRAM
set -u
app=$1

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/need.sh"
need pdftotext
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/out"
err=$scratch/err

# run STATUS COMMAND...: runs the command with no display and expects the status; its standard
# error is left in $err.
run() {
    expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 60 "$@" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq "$expected" ] || fail "$*: status $status, not $expected: $(cat "$err")"
}
# chart STATUS ARGUMENTS...: runs the program so
chart() {
    expected=$1
    shift
    run "$expected" "$app" "$@"
}

pdf=$scratch/out/chart.pdf
chart 0 --chart "$pdf"
[ ! -s "$err" ] || fail "--chart printed: $(cat "$err")"
info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read the chart"
pages=$(echo "$info" | sed -n 's/^Pages: *//p')
echo "$info" | grep -q '^Page size: .*(A4)$' || fail "not A4: $(echo "$info" | grep '^Page size')"
echo "$info" | grep -q '^Title: *Morvane — таблица$' || fail "not titled: $(echo "$info" | grep '^Title')"
footer=$(pdftotext -f 1 -l 1 "$pdf" - | grep -o 'стр\. 1 из [0-9]*')
[ "$footer" = "стр. 1 из $pages" ] || fail "the PDF has $pages pages, its first footer says: $footer"
pdftotext "$pdf" - | grep -q 'Указатель по типам' || fail "the chart has no type index"
echo "ok: --chart writes an A4 PDF of $pages pages without a display"
outlined=$(qpdf --json --json-key=outlines "$pdf" | grep -c '"destpageposfrom1"')
[ "$outlined" -ge 5 ] || fail "the PDF's outline has $outlined entries"
echo "ok: the PDF has an outline of $outlined entries"

# The paper is the locale's, Letter where LC_PAPER says so, unless --paper names one; --paper
# takes one of two names, once, and only with --chart.
paper() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; }
if localedef -i en_US -f UTF-8 "$scratch/en_US.UTF-8" 2>/dev/null; then
    env -u LC_ALL LOCPATH="$scratch" LC_PAPER=en_US.UTF-8 "$app" --chart "$scratch/out/letter.pdf" 2>"$err" || fail "LC_PAPER=en_US: $(cat "$err")"
    case "$(paper "$scratch/out/letter.pdf")" in *'(letter)') ;; *) fail "LC_PAPER=en_US wrote $(paper "$scratch/out/letter.pdf")" ;; esac
    env -u LC_ALL LOCPATH="$scratch" LC_PAPER=en_US.UTF-8 "$app" --chart "$scratch/out/a4.pdf" --paper A4 2>"$err" || fail "--paper A4: $(cat "$err")"
    case "$(paper "$scratch/out/a4.pdf")" in *'(A4)') ;; *) fail "--paper A4 wrote $(paper "$scratch/out/a4.pdf")" ;; esac
    echo "ok: LC_PAPER=en_US.UTF-8 writes the chart on Letter, and --paper A4 on A4"
else
    echo "SKIP: no en_US locale can be built here (scripts/setup installs locales)"
fi
chart 0 --chart "$scratch/out/letter.pdf" --paper letter
case "$(paper "$scratch/out/letter.pdf")" in *'(letter)') ;; *) fail "--paper letter wrote $(paper "$scratch/out/letter.pdf")" ;; esac
rm -f "$scratch/out/letter.pdf" "$scratch/out/a4.pdf"
for wrong in "--chart $scratch/out/x.pdf --paper a5" "--paper a4" "--chart $scratch/out/x.pdf --paper a4 --paper a4"; do
    # shellcheck disable=SC2086 # the options, one word each
    chart 2 $wrong
    if [ "$(wc -l <"$err")" -ne 2 ] || ! grep -q "^morvane: Option 'paper' " "$err"; then
        fail "$wrong: $(cat "$err")"
    fi
done
[ ! -e "$scratch/out/x.pdf" ] || fail "a wrong --paper wrote the chart"
echo "ok: --paper letter writes Letter; a paper it does not know, --paper without --chart or twice end with 2"

# an old, longer file is replaced whole, by renaming the new one over it, and nothing is left beside it
head -c 1000000 /dev/zero >"$pdf"
old=$(stat -c %i "$pdf")
chart 0 --chart "$pdf"
[ "$(stat -c %i "$pdf")" != "$old" ] || fail "the old file was written over in place"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] && [ "$(tail -c 6 "$pdf" | tr -d '\n')" = "%%EOF" ] || fail "not a whole PDF"
[ "$(ls -A "$scratch/out")" = chart.pdf ] || fail "left beside it: $(ls -A "$scratch/out")"
echo "ok: a file already there is replaced whole"


# one_line REASON: the standard error is the chart's one line, ending in the reason
one_line() {
    [ "$(wc -l <"$err")" -eq 1 ] || fail "not one line: $(cat "$err")"
    grep -q "^morvane: cannot write the chart: .*: $1\$" "$err" || fail "$(cat "$err")"
}
# attributes FILE: its extended attributes, its ACL among them, each name with its value
attributes() {
    python3 -c 'import os, sys
for name in sorted(os.listxattr(sys.argv[1])):
    print(name, os.getxattr(sys.argv[1], name).hex())' "$1"
}
# give_acl_and_attribute FILE: an ACL entry for user 1234 and a user attribute, where the file
# system takes them
give_acl_and_attribute() {
    python3 -c 'import os, struct, sys
any_id = 0xFFFFFFFF  # user, group, mask and other entries: tag, permissions, id
entries = [(0x01, 6, any_id), (0x02, 6, 1234), (0x04, 4, any_id), (0x10, 6, any_id), (0x20, 0, any_id)]
acl = struct.pack("<I", 2) + b"".join(struct.pack("<HHI", *entry) for entry in entries)
os.setxattr(sys.argv[1], "system.posix_acl_access", acl)
os.setxattr(sys.argv[1], "user.morvane-test", b"kept")' "$1" 2>/dev/null
}
# is_pdf FILE: a whole PDF
is_pdf() {
    [ "$(head -c 5 "$1")" = "%PDF-" ] && [ "$(tail -c 6 "$1" | tr -d '\n')" = "%%EOF" ] || fail "$1 is not a whole PDF"
}

# FILE | the reason it cannot be written
ln -s loop.pdf "$scratch/out/loop.pdf"
while IFS='|' read -r file reason; do
    chart 1 --chart "$file"
    one_line "$reason"
    grep -qF ": $file: " "$err" || fail "--chart $file is not named: $(cat "$err")"
done <<EOF
$scratch/missing/chart.pdf|No such file or directory
$scratch/out|Filename refers to a directory
$scratch/out/loop.pdf|Too many levels of symbolic links
EOF
rm "$scratch/out/loop.pdf"
echo "ok: a file that cannot be written gives one line and status 1"

# Whatever is not a regular file is written into, never replaced; what the chart may not replace
# is left as it was.
fifo=$scratch/out/fifo
mkfifo "$fifo"
cat "$fifo" >"$scratch/read.pdf" &
reader=$!
chart 0 --chart "$fifo"
[ -p "$fifo" ] || { kill "$reader"; fail "the FIFO was replaced, and its reader waits for ever"; }
wait "$reader"
is_pdf "$scratch/read.pdf"
rm "$fifo"
echo "ok: a FIFO's reader gets the chart, and the FIFO stays"

for file in - /dev/stdout; do
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C XDG_RUNTIME_DIR="$scratch/runtime" \
        "$app" --chart "$file" 2>"$err" | cat >"$scratch/piped.pdf"
    [ ! -s "$err" ] || fail "--chart $file into a pipe printed: $(cat "$err")"
    is_pdf "$scratch/piped.pdf"
done
echo "ok: - and /dev/stdout write the chart down a pipe"

rm "$pdf"
ln -s chart.pdf "$scratch/out/link.pdf"
chart 0 --chart "$scratch/out/link.pdf"
[ "$(readlink "$scratch/out/link.pdf")" = chart.pdf ] || fail "the symlink was replaced"
is_pdf "$pdf"
rm "$scratch/out/link.pdf"
echo "ok: a symlink is written through to its file"

echo old >"$scratch/out/read-only.pdf"
chmod 444 "$scratch/out/read-only.pdf"
chart 1 --chart "$scratch/out/read-only.pdf"
one_line "the file is read-only"
[ "$(cat "$scratch/out/read-only.pdf")" = old ] || fail "the read-only file was replaced"
rm -f "$scratch/out/read-only.pdf"
echo "ok: a read-only file is refused, for root too"

chart 1 --chart "$(printf '%s/\033]0;title\007.pdf' "$scratch/missing")"
one_line "No such file or directory"
grep -q '/\\x1B\]0;title\\x07\.pdf: ' "$err" || fail "control characters not escaped: $(cat "$err")"
echo "ok: control characters in a name are escaped"

chart 0 -platform xcb --chart "$pdf"
chart 0 --chart "$pdf" -platform xcb -display :99
echo "ok: no -platform makes the chart look for a display"

# A file of other names (hard links) keeps them all: a new file would take the place of one
# name and leave the others the old content.
echo old >"$scratch/out/linked.pdf"
ln "$scratch/out/linked.pdf" "$scratch/out/other-name.pdf"
chart 1 --chart "$scratch/out/linked.pdf"
one_line "the file has other hard links, which a new file would leave as they are"
[ "$(cat "$scratch/out/other-name.pdf")" = old ] && [ "$(cat "$scratch/out/linked.pdf")" = old ] \
    || fail "a hard-linked file was changed"
rm "$scratch/out/linked.pdf" "$scratch/out/other-name.pdf"
echo "ok: a file with other hard links is refused and left as it was"

# Past a file-size limit the write fails as on a full disk: one line, status 1, the old file whole.
echo old >"$pdf"
(ulimit -f 8 && chart 1 --chart "$pdf") || exit 1
one_line "File too large"
[ "$(cat "$pdf")" = old ] || fail "past the file-size limit the old file was changed"
[ "$(ls -A "$scratch/out")" = chart.pdf ] || fail "left beside it: $(ls -A "$scratch/out")"
(ulimit -f 8 && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C \
    XDG_RUNTIME_DIR="$scratch/runtime" "$app" --chart - >"$scratch/cut.pdf" 2>"$err")
status=$?
[ "$status" -eq 1 ] || fail "--chart - past the file-size limit: status $status: $(cat "$err")"
one_line "File too large"
echo "ok: a file-size limit is a write that fails, and the old file stays"

# A working folder deeper than PATH_MAX is no reason: a relative name is written in it.
(
    cd "$scratch" || exit 1
    name=$(printf 'd%0200d' 0)
    for _ in $(seq 30); do
        mkdir "$name" && cd -P "$name" || exit 1
    done
    chart 0 --chart deep.pdf && is_pdf deep.pdf
) || exit 1
rm -rf "$scratch/d0"*
echo "ok: a relative name is written in a working folder deeper than PATH_MAX"

# Nothing is written but the file: no runtime folder is made for Qt, where the variable is unset
# or names a folder that is not there, and Qt says nothing of it.
mkdir "$scratch/tmp"
for runtime in unset "$scratch/no-runtime"; do
    if [ "$runtime" = unset ]; then given="-u XDG_RUNTIME_DIR"; else given="XDG_RUNTIME_DIR=$runtime"; fi
    # shellcheck disable=SC2086 # the option and its name, or the variable
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $given TMPDIR="$scratch/tmp" LC_ALL=C \
        "$app" --chart "$pdf" 2>"$err" || fail "XDG_RUNTIME_DIR $runtime: $(cat "$err")"
    [ ! -s "$err" ] || fail "XDG_RUNTIME_DIR $runtime: the chart printed: $(cat "$err")"
    [ -z "$(ls -A "$scratch/tmp")" ] && [ ! -e "$scratch/no-runtime" ] \
        || fail "XDG_RUNTIME_DIR $runtime: a folder was made: $(ls -A "$scratch/tmp") $(ls -d "$scratch/no-runtime" 2>/dev/null)"
done
echo "ok: no runtime folder is made and nothing is said of one"

mkdir "$scratch/gone"
(cd "$scratch/gone" && rmdir "$scratch/gone" && chart 1 --chart chart.pdf && one_line "the working folder has been deleted") \
    || exit 1
echo "ok: a deleted working folder is named"

if [ "$(id -u)" -eq 0 ]; then
    # as nobody, for root writes into any folder
    chmod 755 "$scratch"
    mkdir -m 777 "$scratch/read-only-folder"
    touch "$scratch/read-only-folder/chart.pdf"
    chmod 666 "$scratch/read-only-folder/chart.pdf"
    chmod 555 "$scratch/read-only-folder"
    run 1 setpriv --reuid 65534 --regid 65534 --clear-groups "$app" --chart "$scratch/read-only-folder/chart.pdf"
    one_line "its folder is read-only, and the file is replaced by a new one made there"
    [ ! -s "$scratch/read-only-folder/chart.pdf" ] || fail "the file in the read-only folder was written"

    # a device node made in a private tmpfs, which goes with its mount namespace
    run 0 unshare --mount sh -c 'mount -t tmpfs none "$1" && mknod "$1/null" c 1 3 && "$2" --chart "$1/null" \
        && [ -c "$1/null" ] && [ "$(ls -A "$1")" = null ]' sh "$scratch/out" "$app"
    [ ! -s "$err" ] || fail "--chart into a device printed: $(cat "$err")"
    echo "ok: a character device takes the chart and stays; a read-only folder is named"

    # A file root replaces for another user stays theirs: owner, group, mode, ACL and extended
    # attributes as they were. An ordinary user, who cannot give a new file another's owner, is
    # refused and the file left as it was.
    theirs=$scratch/out/theirs.pdf
    echo old >"$theirs"
    chown 65534:65534 "$theirs"
    chmod 640 "$theirs"
    if give_acl_and_attribute "$theirs"; then
        before="$(stat -c '%u:%g %a' "$theirs") $(attributes "$theirs")"
        chart 0 --chart "$theirs"
        is_pdf "$theirs"
        after="$(stat -c '%u:%g %a' "$theirs") $(attributes "$theirs")"
        [ "$after" = "$before" ] || fail "the replaced file was: $before; it is: $after"
        echo "ok: a file replaced for another user keeps its owner, group, mode, ACL and attributes"
    else
        echo "skipped: this file system keeps no ACL or user attribute"
    fi
    echo old >"$theirs"
    chown 0:0 "$theirs"
    chmod 666 "$theirs"
    chmod 777 "$scratch/out"
    run 1 setpriv --reuid 65534 --regid 65534 --clear-groups "$app" --chart "$theirs"
    one_line "its owner and group cannot be kept by a new file"
    [ "$(cat "$theirs")" = old ] && [ "$(stat -c %u "$theirs")" -eq 0 ] || fail "another user's file was replaced"
    rm "$theirs"
    chmod 755 "$scratch/out"
    echo "ok: a user who cannot keep a file's owner is refused, and the file stays"

    # Another user's symlink in a sticky folder such as /tmp: followed by both options where the
    # kernel would follow it for root (fs.protected_symlinks 0), never where it would not (1),
    # whether the file it names is there or not; root's own is followed.
    protection=/proc/sys/fs/protected_symlinks
    if kept=$(cat "$protection") && echo "$kept" 2>/dev/null >"$protection"; then
        trap 'echo "$kept" >"$protection"; rm -rf "$scratch"' EXIT
        mkdir -m 1777 "$scratch/sticky"
        setpriv --reuid 65534 --regid 65534 --clear-groups sh -c \
            'ln -s "$1/victim" "$1/sticky/planted" && ln -s "$1/made" "$1/sticky/dangling"' sh "$scratch"
        ln -s "$scratch/victim" "$scratch/sticky/own"
        # protected_symlinks | the link | the file it names | status
        while IFS='|' read -r protected link target expected; do
            echo "$protected" >"$protection"
            for option in --chart --html; do
                echo old >"$scratch/victim"
                rm -f "$scratch/made"
                run "$expected" "$app" "$option" "$scratch/sticky/$link"
                if [ "$expected" -eq 1 ]; then
                    grep -q ": $scratch/sticky/$link: Permission denied\$" "$err" || fail "$option $link: $(cat "$err")"
                    [ "$(cat "$scratch/victim")" = old ] && [ ! -e "$scratch/made" ] \
                        || fail "$option $link with protected_symlinks $protected wrote $target"
                else
                    [ -s "$scratch/$target" ] && [ "$(cat "$scratch/$target")" != old ] \
                        || fail "$option $link with protected_symlinks $protected did not write $target"
                fi
                [ -L "$scratch/sticky/$link" ] || fail "$option replaced the link $link"
            done
        done <<EOF
1|planted|victim|1
1|dangling|made|1
1|own|victim|0
0|planted|victim|0
0|dangling|made|0
EOF
        echo "$kept" >"$protection"
        echo "ok: a symlink in a sticky folder is followed as the kernel would follow it"
    else
        echo "skipped: fs.protected_symlinks cannot be set here"
    fi
fi

# usage errors: status 2 and nothing written
for arguments in "--chart" "--chart=" "--chart|$scratch/out/a.pdf|--chart|$scratch/out/b.pdf" \
    "--chart|$scratch/out/a.pdf|$scratch/out/b.pdf"; do
    IFS='|'
    # shellcheck disable=SC2086 # one argument per field
    chart 2 $arguments
    unset IFS
    grep -q "^Try 'morvane --help' for more information.\$" "$err" || fail "morvane $arguments: $(cat "$err")"
done
chart 2 --chart ""
grep -q "^morvane: Option 'chart' needs a file name.\$" "$err" || fail "--chart '': $(cat "$err")"
chart 2 --chart "$(printf '%s/out/\377\376.pdf' "$scratch")"
[ "$(wc -l <"$err")" -eq 1 ] || fail "not one line: $(cat "$err")"
grep -q '^morvane: an argument is not in UTF-8, the code set of file names: .*/out/\\xFF\\xFE\.pdf$' "$err" \
    || fail "$(cat "$err")"
[ "$(ls -A "$scratch/out")" = chart.pdf ] || fail "a usage error wrote: $(ls -A "$scratch/out")"
echo "ok: --chart given twice, empty or with a name not in UTF-8 ends with status 2 and writes nothing"
