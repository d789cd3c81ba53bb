// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program says, in one line of its own on stderr and with status 1, where the system
// gives it too little to go on: too few file descriptors, no more memory, a display that is gone.
// Left to themselves, Qt and the C++ runtime abort with a core dump or say it in their own words.

// False, with the line said, where the descriptor limit (ulimit -n) is below what Qt needs to
// load its plugins and open a display.
bool hasEnoughDescriptors();

// From here on, memory that runs out ends the program with the line.
void sayWhenMemoryRunsOut();

// From here on, a display connection that breaks ends the program with the line.
void sayWhenDisplayIsLost();
