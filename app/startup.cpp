// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "appicon.h"
#include "classiclook.h"

#include <QApplication>

int runMorvane(int &argc, char **argv)
{
    QApplication app(argc, argv);
    applyClassicLook(app);
    app.setWindowIcon(appIcon());
    // Wayland desktops find the menu entry, and with it the icon, by this name
    app.setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
    ProgramWindows windows;
    windows.form1.show();
    return app.exec();
}
