// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "classiclook.h"

#include <QApplication>

int runMorvane(int &argc, char **argv)
{
    QApplication app(argc, argv);
    applyClassicLook(app);
    ProgramWindows windows;
    windows.form1.show();
    return app.exec();
}
