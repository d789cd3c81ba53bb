// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

// Tells screen readers of the exit button as Qt tells them of a button with a mnemonic, Alt+Ы,
// though the button gave its mnemonic up to the window's shortcut: its name without the "&",
// its press action and that key. From now on its interface comes from here (Qt installs a
// factory once, however often it is asked); the one Qt may have made as the button was
// captioned is dropped.
void describeExitButton(QPushButton *exit);
