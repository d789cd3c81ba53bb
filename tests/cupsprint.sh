#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real print of the chart: a private CUPS scheduler with its own configuration, spool and
# socket in WORK, a PDF queue of printer-driver-cups-pdf on it, and the chart printed there
# through Qt's CUPS support. The job carries the chart's name, the document the scheduler was
# handed holds the chart's text, and the PDF that comes out of the queue has the chart's pages
# and looks as the chart that `morvane --chart` writes. (cups-pdf makes its PDF by way of
# PostScript, where the embedded fonts lose the letters their glyphs stand for: its text cannot
# be read back.)
#     cupsprint.sh PRINTCHART MORVANE WORK
# cups-pdf reads its configuration from /etc/cups alone, so the scheduler runs in a mount
# namespace of its own where that folder is one in WORK; that, and the backend, which runs only
# as root, need root. Without root, or where no mount namespace may be made, the test is
# skipped (status 77).
set -u
printchart=$1
app=$2
work=$3

fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: a private print scheduler with cups-pdf needs root"; exit 77; }
unshare --mount true 2>/dev/null || { echo "SKIP: no mount namespace may be made here"; exit 77; }
. "$(dirname "$0")/need.sh"
need cupsd lpadmin lpstat unshare pdftotext pdfinfo pdftoppm convert compare identify
[ -x /usr/lib/cups/backend/cups-pdf ] || fail "cups-pdf is missing: ./scripts/setup installs printer-driver-cups-pdf"

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd) # the scheduler takes whole paths only
mkdir -p "$work/etc" "$work/root" "$work/spool" "$work/tmp" "$work/cache" "$work/state" "$work/log" "$work/out"
chmod -R go-w "$work"
chmod 1777 "$work/tmp" # the filters run as an unprivileged user and write there
socket=$work/cups.sock
cat >"$work/root/cupsd.conf" <<EOF
Listen $socket
LogLevel debug
PreserveJobFiles Yes
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$work/root/cups-files.conf" <<EOF
ServerRoot $work/root
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
EOF
sed -e "s|^#\{0,1\}Out .*|Out $work/out|" -e "s|^#\{0,1\}Spool .*|Spool $work/spool|" \
    -e "s|^#\{0,1\}Log .*|Log $work/log|" -e "s|^#\{0,1\}GSTmp .*|GSTmp $work/tmp|" \
    /etc/cups/cups-pdf.conf >"$work/etc/cups-pdf.conf"

unshare --mount --propagation private \
    sh -c 'mount --bind "$1/etc" /etc/cups && exec cupsd -f -c "$1/root/cupsd.conf" -s "$1/root/cups-files.conf"' \
    cupsd "$work" >"$work/log/cupsd.out" 2>&1 &
scheduler=$!
trap 'kill $scheduler 2>/dev/null; wait $scheduler 2>/dev/null' EXIT
trap 'exit 1' INT TERM HUP

export CUPS_SERVER=$socket
running() { lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }
for _ in $(seq 100); do running && break; sleep 0.1; done
running || fail "the scheduler did not start: $(cat "$work/log/cupsd.out")"
lpadmin -p chart -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null \
    || fail "no PDF queue: $(tail -5 "$work/log/error_log")"
echo "ok: a private scheduler with the PDF queue \"chart\""

QT_QPA_PLATFORM=offscreen "$printchart" chart || fail "printchart could not print"
for _ in $(seq 600); do
    lpstat -o chart 2>/dev/null | grep -q . || break
    ! lpstat -l -p chart 2>/dev/null | grep -q 'Filter failed' || break
    sleep 0.1
done
pdf=$(find "$work/out" -name '*.pdf' | head -n 1)
[ -n "$pdf" ] || fail "no PDF came out of the queue: $(lpstat -l -p chart; grep -i 'error\|fail\|unable' "$work/log/error_log" | tail -5)"
text=$(pdftotext "$work/spool/d00001-001" -) || fail "the scheduler was handed no PDF"
for words in 'Кодовая маркировка (корпус КТ-26)' 'Указатель по типам' 'КТ 3102' 'тёмно-зелёный' 'КТ3117А1' \
    'Morvane 1.0'; do
    echo "$text" | grep -qF "$words" || fail "the chart handed to the scheduler lacks \"$words\""
done
named() { grep -qF 'Morvane — таблица' "$work/log/page_log" 2>/dev/null; }
for _ in $(seq 100); do named && break; sleep 0.1; done
named || fail "the print job is not named \"Morvane — таблица\""
echo "ok: the chart reaches the scheduler through Qt's CUPS support, with its text and its job name"

# Letter chosen in the print preview's page set-up is the paper Qt lays the chart out on, the
# paper the job asks the queue for, and the paper of the PDF that comes out of it.
size() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; }
lpadmin -d chart || fail "the queue \"chart\" cannot be made the default"
mkdir -p "$work/home"
before=$(find "$work/out" -name '*.pdf' | wc -l)
HOME=$work/home QT_QPA_PLATFORM=offscreen "$printchart" --letter || fail "printchart could not print through the preview"
for _ in $(seq 600); do
    [ "$(find "$work/out" -name '*.pdf' | wc -l)" -gt "$before" ] && ! lpstat -o chart 2>/dev/null | grep -q . && break
    sleep 0.1
done
letter=$(find "$work/out" -name '*.pdf' -newer "$pdf" | head -n 1)
[ -n "$letter" ] || fail "no PDF came out of the queue after printing through the preview"
handed=$(find "$work/spool" -name 'd*-001' | sort | tail -n 1)
case "$(size "$handed")" in 612\ x\ 792*) ;; *) fail "the preview handed the scheduler $(size "$handed"), not Letter" ;; esac
case "$(size "$letter")" in 612\ x\ 792*) ;; *) fail "the queue printed on $(size "$letter"), not Letter" ;; esac
echo "ok: Letter chosen in the preview is the paper handed to the scheduler and printed on"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$app" --chart "$work/chart.pdf" --paper a4 || fail "morvane --chart failed"
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
[ "$(pages "$pdf")" = "$(pages "$work/chart.pdf")" ] || fail "the queue's PDF has $(pages "$pdf") pages"
# page by page as the chart's own PDF: at 48 dots per inch and blurred over the glyphs, which
# cups-pdf draws anew, fewer than one pixel in sixteen is off by a tenth (another chart page
# would be off in one pixel of ten)
page=1
while [ "$page" -le "$(pages "$pdf")" ]; do
    for file in "$pdf" "$work/chart.pdf"; do
        pdftoppm -q -r 48 -f "$page" -l "$page" -singlefile -png "$file" "$work/page"
        convert "$work/page.png" -blur 0x2 "$file-$page.png"
    done
    differ=$(compare -metric AE -fuzz 10% "$pdf-$page.png" "$work/chart.pdf-$page.png" null: 2>&1)
    size=$(identify -format "%[fx:w*h]" "$pdf-$page.png")
    [ "$((differ * 16))" -le "$size" ] || fail "page $page of the queue's PDF differs in $differ of $size pixels"
    page=$((page + 1))
done
echo "ok: the PDF out of the queue has the chart's $(pages "$pdf") pages, as --chart writes them"
