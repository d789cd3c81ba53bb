// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aboutwindow.h"
#include "mainwindow.h"
#include "normalstate.h"

// The program's windows in start-up order: the main window, which builds every marking page,
// then the About window, hidden. They live as long as this object; tests create it to drive
// the windows the program shows. Both have a fixed size and stay in their normal state.
struct ProgramWindows {
    ProgramWindows()
    {
        mainWindow.setAboutWindow(&aboutWindow);
        keepInNormalState(mainWindow);
        keepInNormalState(aboutWindow);
    }

    MainWindow mainWindow;
    AboutWindow aboutWindow;
};
