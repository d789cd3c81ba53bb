// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "appicon.h"
#include "classiclook.h"
#include "commandline.h"
#include "programinfo.h"
#include "programwindows.h"
#include "qtrussian.h"
#include "session.h"
#include "shortage.h"
#include "terminal.h"

#ifndef Q_OS_WIN
#include "atspiguard.h"
#include "screenreaderstatus.h"
#endif

#include <QApplication>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NoSessionStatus = 1;
constexpr int ShortageStatus = 1;

// What the main window's first frame does not need, done once that frame is on the screen: the
// program's icon, which the window manager needs only for a mapped window and whose five sizes
// would delay the frame, and Qt's Russian texts, which only menus and message boxes opened later
// show, and whose file would otherwise be read into 110 KiB of memory before the frame. Qt
// flushes a frame right after painting the window, so a call queued while the window paints runs
// once the frame is out.
class AfterFirstFrame : public QObject
{
public:
    explicit AfterFirstFrame(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &AfterFirstFrame::finishStartUp, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void finishStartUp()
    {
        QGuiApplication::setWindowIcon(appIcon());
        installQtRussian(*QCoreApplication::instance(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        deleteLater();
    }
};

} // namespace

int runMorvane(int &argc, char **argv)
{
    takeClosedStandardDescriptors();
    if (!hasEnoughDescriptors())
        return ShortageStatus;
    sayWhenMemoryRunsOut();
    settleQtLocale(argv[0]);
    if (const std::optional<int> status = handleCommandLine(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> app = openSession(argc, argv);
    if (!app)
        return NoSessionStatus;
    sayWhenDisplayIsLost();
#ifndef Q_OS_WIN
    new ScreenReaderStatus(app.get());
    guardAtSpiBridge();
#endif
    applyClassicLook(*app);
    // Wayland desktops find the menu entry, and with it the icon, by this name
    app->setDesktopFileName(QString::fromLatin1(ProgramInfo::AppId));
    ProgramWindows windows;
    windows.mainWindow.show();
    new AfterFirstFrame(&windows.mainWindow);
    const int status = app->exec();
    // Qt's Wayland client can deadlock in its display's destructor, waiting for an event thread
    // that waits in turn (seen with Qt 6.4 and 6.8 on a busy machine), and the closed program
    // would never end. Nothing is left to save, so it ends here.
    if (QGuiApplication::platformName() == u"wayland") {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
