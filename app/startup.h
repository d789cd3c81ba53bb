// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "normalstate.h"

// The program's windows in start-up order: the main window, which builds every marking page,
// then the About window, hidden. They live as long as this object; tests create it to drive
// the windows the program shows. Both have a fixed size and stay in their normal state.
struct ProgramWindows {
    ProgramWindows()
    {
        form1.setAboutWindow(&form2);
        keepInNormalState(form1);
        keepInNormalState(form2);
    }

    TForm1 form1;
    TForm2 form2;
};

// The whole program: reads the command line, applies the look, creates the windows, shows the
// main window, gives it its icon and Qt's Russian texts once its first frame is out, and runs the
// event loop until the program ends.
int runMorvane(int &argc, char **argv);
