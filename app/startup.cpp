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

namespace {

// Gives the program its icon once the main window's first frame is on the screen: the window
// manager needs it only for a mapped window, and drawing it in five sizes and sending them
// would delay that frame. Qt flushes a frame right after painting the window, so a call queued
// while the window paints runs once the frame is out.
class IconAfterFirstFrame : public QObject
{
public:
    explicit IconAfterFirstFrame(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &IconAfterFirstFrame::setIcon, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void setIcon()
    {
        QGuiApplication::setWindowIcon(appIcon());
        deleteLater();
    }
};

} // namespace

int runMorvane(int &argc, char **argv)
{
    if (const std::optional<int> status = handleCommandLine(argc, argv))
        return *status;
    preferXWayland(argc, argv);
    QApplication app(argc, argv);
    installQtRussian(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    applyClassicLook(app);
    // Wayland desktops find the menu entry, and with it the icon, by this name
    app.setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
    ProgramWindows windows;
    windows.form1.show();
    new IconAfterFirstFrame(&windows.form1);
    return app.exec();
}
