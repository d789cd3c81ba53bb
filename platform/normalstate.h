// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps a fixed-size top-level window in its normal state: whenever a window manager or a
// compositor makes it maximised or full screen, it asks at once to be shown normal again, and it
// comes back at its own size.
void keepInNormalState(QWidget &window);

// Shows the window, or brings it back from minimised, in front of the others and active.
void bringToFront(QWidget &window);
