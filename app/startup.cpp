// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "appicon.h"
#include "classiclook.h"

#include <QApplication>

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
    QApplication app(argc, argv);
    applyClassicLook(app);
    // Wayland desktops find the menu entry, and with it the icon, by this name
    app.setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
    ProgramWindows windows;
    windows.form1.show();
    new IconAfterFirstFrame(&windows.form1);
    return app.exec();
}
