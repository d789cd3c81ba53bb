// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

// The application object on its platform, with a screen to show the windows on in enough
// colours. Where there is none, or the display cannot be opened, it says so in one line on
// stderr, naming what was tried and why it failed, and gives nothing; the program then ends with
// status 1. A scale factor in the environment that would leave the windows unusable is ignored,
// with a line that says so.
std::unique_ptr<QApplication> openSession(int &argc, char **argv);
