#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in headless Chromium at a phone's size, the CPU slowed 6x and the network off, as
a phone at the bench would open it: the first paint, and a tap's answer, from the touch to the
next frame painted after the result changed (the browser's own Event Timing, in steps of 8 ms,
none under 16 ms), on one option of each group of the page that opens. Each load in a fresh
profile, the median of nine; and the page's size.

webpage.py PAGE.html
"""
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from webpage import SLOWDOWN, Browser, open_as_phone  # noqa: E402 (beside the test that drives the page)

# the longest that the browser counted from a touch to the frame after it, of every tap so far
WATCH_TAPS = """window.tapAnswers = new Map();
new PerformanceObserver((list) => { for (const e of list.getEntries()) if (e.interactionId)
    tapAnswers.set(e.interactionId, Math.max(tapAnswers.get(e.interactionId) || 0, e.duration)); })
    .observe({type: 'event', durationThreshold: 16, buffered: true});"""
# the last option of each group of the first page's form
OPTIONS = "[...document.forms[0].querySelectorAll('fieldset')].map(set => [...set.querySelectorAll('input')].pop().id)"


def one_load(url):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            paint = open_as_phone(browser, url)
            browser.run(WATCH_TAPS)
            for option in browser.run(OPTIONS):
                browser.tap("document.getElementById('%s').parentElement" % option)
                time.sleep(0.3)
            time.sleep(0.5)
            return paint, browser.run("[...tapAnswers.values()]")
        finally:
            browser.close()


page = sys.argv[1]
loads = [one_load("file://" + os.path.abspath(page)) for _ in range(9)]
taps = [tap for _, answers in loads for tap in answers]
print("  %-28s %8.0f msecs (median of %d loads, CPU slowed %dx)"
      % ("webPageFirstPaint", statistics.median(paint for paint, _ in loads), len(loads), SLOWDOWN))
print("  %-28s %8.0f msecs (median of %d taps over 16 ms, %d–%d; CPU slowed %dx)"
      % ("webPageTapAnswer", statistics.median(taps) if taps else 0, len(taps), min(taps, default=0),
         max(taps, default=0), SLOWDOWN))
print("  %-28s %8d bytes" % ("webPageSize", os.path.getsize(page)))
