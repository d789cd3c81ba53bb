// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program: reads the command line, applies the look, creates the windows, shows the
// main window, gives it its icon and Qt's Russian texts once its first frame is out, and runs the
// event loop until the program ends.
int runMorvane(int &argc, char **argv);
