// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <functional>

class QObject;
class QWidget;

// Where a top-level window's client area may lie so that its frame stays on the available
// area of the window's screen: that area less the frame the window manager puts round it.
QRect clientArea(const QWidget &window);

// The client rectangle moved as little as it takes for its top-left corner, and as much of the
// rest as fits, to lie on the area: on a small screen the title bar and the menu stay in reach.
QRect keptOn(const QRect &client, const QRect &area);

// Centred on the screen, as the windows ask, where that leaves the frame on the available area,
// and else as near to it as fits, the top-left corner always on the area. On Windows, where
// other copies of the program show a window of the same title, it steps down and right by a
// title bar's height for each, as Windows cascades windows, so that each copy shows.
void placeCentred(QWidget &window);

// The window moved as little as it takes onto its screen's available area, as keptOn() says; a
// resizable one made no larger than the area first.
void keepOnScreen(QWidget &window);

// Calls `refit` while `context` lives, whenever a screen's available area changes (the screen
// resized, a panel added) or a screen comes or goes.
void onScreenChange(QObject *context, const std::function<void()> &refit);
