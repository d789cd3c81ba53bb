#!/bin/bash
# Usage: bench/startup.sh [BUILD_DIR] [PAIRS | callgrind]
# Times the program's start-up against a one-line Qt window of the same size, look and font, in
# PAIRS pairs of one start each (default and least 41) on one private Xvfb inside one D-Bus
# session, the program first in every other pair, and prints each one's medians of: the time
# from just before exec to its first frame flushed, the processor time its threads used until
# then, and its peak resident memory (VmHWM) at that frame; and how the program compares, with
# the 10th and 90th percentiles of the pairs' ratios.
# With "callgrind", starts each once under callgrind instead and prints their instruction
# counts, which unlike wall times hardly vary; the profiles stay in BUILD_DIR/bench for
# callgrind_annotate.
set -euo pipefail
build=${1:-build}
pairs=${2:-41}
program=$build/bench/bench_startup
baseline=$build/bench/bench_baseline
export LC_ALL=C

# the 10th and 90th percentiles of fewer pairs would each rest on fewer than four of them
if [ "$pairs" != callgrind ] && [ "$pairs" -lt 41 ]; then
    echo "take at least 41 pairs" >&2
    exit 1
fi

if [ "${BENCH_INSIDE:-}" != 1 ]; then
    for binary in "$program" "$baseline"; do
        [ -x "$binary" ] || { echo "$binary is missing: build first" >&2; exit 1; }
    done
    work=$(mktemp -d)
    # Xvfb picks a free display; the idle client keeps it from resetting whenever the
    # process under test disconnects, which would add a reset to every start.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    trap 'kill $idle $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
    idle=""
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(cat "$work/display")
    xprop -root -spy >/dev/null &
    idle=$!
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb BENCH_INSIDE=1
    unset WAYLAND_DISPLAY SESSION_MANAGER
    # One session bus for every start; without one, Qt would launch a bus at each start. The
    # bus may not raise its file limit in a container, and says so; that is of no concern here.
    dbus-run-session -- "$0" "$build" "$pairs" 2> >(grep -v 'Failed to set fd limit' >&2)
    exit
fi

# One start, which prints "first-frame-ms=... cpu-ms=... peak-rss-kib=...". The clock is read in the
# forked shell that then becomes the process, so only exec and what follows are timed.
start() {
    (BENCH_T0=$EPOCHREALTIME exec "$1")
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The 10th percentile, the median and the 90th percentile, the first and last by nearest rank.
spread() {
    sort -n | awk '{ v[NR] = $1 } END {
        low = int(NR * 0.1); if (low < NR * 0.1) low++
        high = int(NR * 0.9); if (high < NR * 0.9) high++
        print v[low], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[high]
    }'
}

field() {
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p"
}

if [ "$pairs" = callgrind ]; then
    command -v valgrind >/dev/null || { echo "callgrind comes with valgrind: apt-get install valgrind" >&2; exit 1; }
    for who in program baseline; do
        binary=$program; [ $who = baseline ] && binary=$baseline
        out=$build/bench/callgrind.$who
        BENCH_T0=0 valgrind --tool=callgrind --callgrind-out-file="$out" "$binary" >/dev/null 2>"$out.log"
        sed -n 's/.*Collected : //p' "$out.log" >"$out.ir"
    done
    awk -v p="$(cat "$build/bench/callgrind.program.ir")" -v b="$(cat "$build/bench/callgrind.baseline.ir")" 'BEGIN {
        printf "Start to first frame, instructions (callgrind)\n"
        printf "  %-9s %12.1f M\n  %-9s %12.1f M\n  %-9s %12.2f x\n", "Morvane", p / 1e6, "baseline", b / 1e6, "ratio", p / b
    }'
    exit
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
start "$program" >/dev/null  # warm the page cache
start "$baseline" >/dev/null
# Whichever starts second in a pair finds the caches as the first left them; taking turns at
# going first keeps that from favouring either.
for pair in $(seq "$pairs"); do
    if [ $((pair % 2)) = 1 ]; then
        start "$program" >>"$results/program"
        start "$baseline" >>"$results/baseline"
    else
        start "$baseline" >>"$results/baseline"
        start "$program" >>"$results/program"
    fi
done

for who in program baseline; do
    [ "$(wc -l <"$results/$who")" -eq "$pairs" ] || { echo "$who: a start did not report" >&2; exit 1; }
    for figure in first-frame-ms cpu-ms peak-rss-kib; do
        field $figure <"$results/$who" | median >"$results/$who.$figure"
    done
done
figures() {
    cat "$results/$1.first-frame-ms" "$results/$1.cpu-ms" "$results/$1.peak-rss-kib" | tr '\n' ' '
}
# The two starts of a pair run one right after the other; their ratio cancels what drifts slowly
# on a shared machine, so the median of the pairs' ratios is the steadier figure.
pairedRatios() {
    paste -d' ' <(field $1 <"$results/program") <(field $1 <"$results/baseline") | awk '{ print $1 / $2 }' | spread
}
echo "$(figures program) $(figures baseline) $(pairedRatios first-frame-ms) $(pairedRatios cpu-ms)" | awk -v pairs="$pairs" '{
    printf "Start to first frame, medians of %d starts each\n", pairs
    printf "                first frame   processor   peak resident\n"
    printf "  Morvane     %10.1f ms %9.1f ms %11.1f MiB\n", $1, $2, $3 / 1024
    printf "  baseline    %10.1f ms %9.1f ms %11.1f MiB\n", $4, $5, $6 / 1024
    printf "  ratio       %10.2f x  %9.2f x  %+11.1f MiB\n", $1 / $4, $2 / $5, ($3 - $6) / 1024
    printf "  pair ratio  %10.2f x  %9.2f x\n", $8, $11
    printf "    10th-90th %5.2f-%.2f x %5.2f-%.2f x\n", $7, $9, $10, $12
}'
