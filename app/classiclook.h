// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// The classic Windows look the program was designed in: Qt's "Windows" style, the classic
// colour scheme and an 11-pixel sans-serif. Applied once, before any widget exists.
void applyClassicLook(QApplication &app);
