#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's first paint in headless Chromium at a phone's size, the CPU slowed 4x and the
network off, as a phone at the bench would open it: each load in a fresh profile, the median of
nine, and the page's size.

webpage.py PAGE.html
"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from webpage import Browser, open_as_phone  # noqa: E402 (beside the test that drives the page)


def first_paint(url):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            return open_as_phone(browser, url)
        finally:
            browser.close()


page = sys.argv[1]
paints = [first_paint("file://" + os.path.abspath(page)) for _ in range(9)]
print("  %-28s %8.0f msecs (median of %d loads, CPU slowed 4x)" % ("webPageFirstPaint", statistics.median(paints), len(paints)))
print("  %-28s %8d bytes" % ("webPageSize", os.path.getsize(page)))
