// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Reads the command line before any window opens: prints the help or the version, refuses what
// it does not know, and stops a start that has no display to open, saying why. Qt's own options
// (-platform, -style, -display, ...) are accepted and left for the application object. Returns
// the exit status when the program is to end at once, nothing when it is to start.
std::optional<int> handleCommandLine(int argc, char **argv);
