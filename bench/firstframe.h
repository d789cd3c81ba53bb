// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the process leave right after its first window's first frame. Called before the
// application object is made; once it exists, the first paint of a window is noted, and when
// the event loop is back from painting and flushing that frame, one line goes to standard output
//     first-frame-ms=<milliseconds since $BENCH_T0> peak-rss-kib=<VmHWM>
// and the process ends. $BENCH_T0 is the wall-clock time in seconds (as bash's $EPOCHREALTIME)
// read just before the process was started.
void leaveAtFirstFrame();
