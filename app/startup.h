// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program: applies the look, creates the windows in start-up order, shows the
// main window and runs the event loop until the program ends.
int runMorvane(int &argc, char **argv);
