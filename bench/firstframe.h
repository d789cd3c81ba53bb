// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the process leave right after its first window's first frame. Called before the
// application object is made; once it exists, the events that paint and expose a window are
// watched, and when the event loop is back from flushing the first frame, one line goes to
// standard output
//     first-frame-ms=<milliseconds since $BENCH_T0> peak-rss-kib=<VmHWM>
// and the process ends. $BENCH_T0 is the wall-clock time in seconds (as bash's $EPOCHREALTIME)
// read just before the process was started. With $BENCH_FIRST_FRAME set to a file name, the
// window as the display shows it at that frame is saved there too, as a PNG image.
void leaveAtFirstFrame();
