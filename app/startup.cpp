// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "appicon.h"
#include "classiclook.h"
#include "commandline.h"
#include "qtrussian.h"

#include <QApplication>
#include <QLibraryInfo>

int runMorvane(int &argc, char **argv)
{
    if (const std::optional<int> status = handleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    installQtRussian(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    applyClassicLook(app);
    app.setWindowIcon(appIcon());
    // Wayland desktops find the menu entry, and with it the icon, by this name
    app.setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
    ProgramWindows windows;
    windows.form1.show();
    return app.exec();
}
