// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two fixed-size windows stay normal whatever a window manager or a title bar asks of them,
// and the About window comes back from wherever it went.
#include "programwindows.h"
#include "testsupport.h"

#include <QWindow>

#include <memory>

namespace {

// How a window can be asked to be maximised or full screen.
enum class Asker {
    TitleBar, // Qt's own title bar on Wayland asks the window system straight away
    WindowManager, // the window system makes it so, and Qt reports it
};

void ask(QWidget &window, Asker asker, Qt::WindowState state)
{
    if (asker == Asker::TitleBar)
        window.windowHandle()->setWindowStates(state);
    else if (state == Qt::WindowFullScreen)
        window.showFullScreen();
    else
        window.showMaximized();
}

} // namespace

class tst_WindowStates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixedWindowsShouldStayNormalAtTheirSize_data();
    void fixedWindowsShouldStayNormalAtTheirSize();
    void aboutWindowShouldComeBackFromMinimised();
    void escapeShouldHideTheAboutWindow();

private:
    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_WindowStates::init()
{
    m_windows = std::make_unique<ProgramWindows>();
}

void tst_WindowStates::cleanup()
{
    m_windows.reset();
}

void tst_WindowStates::fixedWindowsShouldStayNormalAtTheirSize_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<Asker>("asker");
    QTest::addColumn<Qt::WindowState>("state");

    QTest::newRow("main, title bar maximises") << false << Asker::TitleBar << Qt::WindowMaximized;
    QTest::newRow("main, window manager maximises") << false << Asker::WindowManager << Qt::WindowMaximized;
    QTest::newRow("main, window manager makes full screen") << false << Asker::WindowManager << Qt::WindowFullScreen;
    QTest::newRow("About, title bar maximises") << true << Asker::TitleBar << Qt::WindowMaximized;
    QTest::newRow("About, window manager maximises") << true << Asker::WindowManager << Qt::WindowMaximized;
    QTest::newRow("About, window manager makes full screen") << true << Asker::WindowManager << Qt::WindowFullScreen;
}

void tst_WindowStates::fixedWindowsShouldStayNormalAtTheirSize()
{
    QFETCH(bool, about);
    QFETCH(Asker, asker);
    QFETCH(Qt::WindowState, state);
    QVERIFY(openAboutWindow(*m_windows));
    QWidget &window = about ? static_cast<QWidget &>(m_windows->aboutWindow) : m_windows->mainWindow;
    const QRect normal = window.geometry();

    ask(window, asker, state);
    QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(window.geometry(), normal);
    QCOMPARE(window.minimumSize(), normal.size());
    QCOMPARE(window.maximumSize(), normal.size());

    // and again: nothing is left over from the first time
    ask(window, asker, state);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(window.geometry(), normal);
}

// A desktop without a taskbar has no other way back to a minimised window than the menu item.
void tst_WindowStates::aboutWindowShouldComeBackFromMinimised()
{
    QVERIFY(openAboutWindow(*m_windows));
    AboutWindow &aboutWindow = m_windows->aboutWindow;
    aboutWindow.showMinimized();
    QTRY_VERIFY(aboutWindow.isMinimized());

    m_windows->mainWindow.showAbout();
    QTRY_VERIFY(!aboutWindow.isMinimized());
    QVERIFY(aboutWindow.isVisible());
    QTRY_VERIFY(aboutWindow.isActiveWindow());
    QCOMPARE(aboutWindow.size(), QSize(395, 403));
}

void tst_WindowStates::escapeShouldHideTheAboutWindow()
{
    QVERIFY(openAboutWindow(*m_windows));
    AboutWindow &aboutWindow = m_windows->aboutWindow;
    aboutWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&aboutWindow));

    QTest::keyClick(&aboutWindow, Qt::Key_Escape);
    QTRY_VERIFY(!aboutWindow.isVisible());

    // shown again, it is the same window, as after "Ok"
    m_windows->mainWindow.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&aboutWindow));
    QCOMPARE(aboutWindow.objectName(), QStringLiteral("Form2"));
}

MORVANE_TEST_MAIN(tst_WindowStates)
#include "tst_windowstates.moc"
