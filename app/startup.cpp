// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "appicon.h"
#include "classiclook.h"
#include "commandline.h"
#include "programinfo.h"
#include "qtrussian.h"

#include <QApplication>
#include <QLibraryInfo>

namespace {

// The platform, where the user chose none (QT_QPA_PLATFORM or -platform). Where a Wayland desktop
// also offers X through XWayland, the windows go to X: there the window manager centres them, as
// they ask, and draws their title bar from their hints. Natively the compositor places them where
// it likes and Qt draws a title bar with every button; they work there too, with
// QT_QPA_PLATFORM=wayland or -platform wayland. On Windows, text goes through FreeType, which
// draws it on Linux and on the platform the tests measure captions on: Qt's default GDI engine
// drops the vertical stem of some single glyphs under Wine (the "I" of a year, the left one of
// "И"), and DirectWrite spaces some letters a pixel wider ("Голу б.").
void choosePlatform(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    }
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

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
    if (const std::optional<int> status = handleCommandLine(argc, argv))
        return *status;
    choosePlatform(argc, argv);
    QApplication app(argc, argv);
    applyClassicLook(app);
    // Wayland desktops find the menu entry, and with it the icon, by this name
    app.setDesktopFileName(QString::fromLatin1(ProgramInfo::AppId));
    ProgramWindows windows;
    windows.form1.show();
    new AfterFirstFrame(&windows.form1);
    return app.exec();
}
