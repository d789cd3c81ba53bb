// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "appicon.h"
#include "classiclook.h"
#include "commandline.h"
#include "qtrussian.h"

#include <QApplication>
#include <QLibraryInfo>

namespace {

// Where a Wayland desktop also offers X through XWayland and the user chose no platform, the
// windows go to X: there the window manager centres them, as they ask, and draws their title bar
// from their hints. Natively the compositor places them where it likes and Qt draws a title bar
// with every button; they work there too, with QT_QPA_PLATFORM=wayland or -platform wayland.
void preferXWayland(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")
        || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace

int runMorvane(int &argc, char **argv)
{
    if (const std::optional<int> status = handleCommandLine(argc, argv))
        return *status;
    preferXWayland(argc, argv);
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
