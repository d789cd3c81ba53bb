// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, left at the main window's first frame.
#include "firstframe.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    leaveAtFirstFrame();
    return runMorvane(argc, argv);
}
