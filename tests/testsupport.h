// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h" // optionName(), by which tests find an option through the tables
#include "classiclook.h"
#include "pagebuilder.h"
#include "programwindows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

// Runs a test class with the program's look applied, as start-up applies it.
#define MORVANE_TEST_MAIN(TestClass) \
    int main(int argc, char *argv[]) \
    { \
        QApplication app(argc, argv); \
        applyClassicLook(app); \
        TestClass test; \
        return QTest::qExec(&test, argc, argv); \
    }

// The named descendant of `root`; fails the calling test when it is missing or of another kind.
template<typename T> T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

#define CHILD(var, Type, root, name) \
    Type *var = child<Type>(root, name); \
    QVERIFY2(var, qPrintable(QString(name)))

// A data table of one row a page, named as the page, in the column "page" (const MarkingPage *).
inline void addRowForEveryPage()
{
    QTest::addColumn<const MarkingPage *>("page");
    for (const MarkingPage *page : Catalogue::pages())
        QTest::addRow("%s", page->name) << page;
}

// Brings the named page of the main window to the front, as a person does before choosing, and
// returns it once the window is shown and active; null when either is missing.
QWidget *showPage(QWidget *mainWindow, const QString &name);

// The inside of a frame, below its title and within its edges, in `page` coordinates.
QRect insideOf(const QGroupBox *box, const QWidget *page);

// Clicks the centre of a round button's indicator, where a person clicks.
void clickOption(QWidget *button);

// Types the text into the widget key by key, as a keyboard in the text's layout would: unlike
// QTest::keyClicks, Cyrillic letters too.
void typeText(QWidget *widget, const QString &text);

// The bounding box of the pixels of `colour` inside `region`, or in the whole image; empty when
// there is none.
QRect colourBounds(const QImage &image, QRgb colour, QRect region);
QRect colourBounds(const QImage &image, QRgb colour);

// How many pixels of `colour` lie inside `region`, or in the whole image.
int colourCount(const QImage &image, QRgb colour, QRect region);
int colourCount(const QImage &image, QRgb colour);

// The runs of consecutive rows of `region` that hold `colour`, top down, each as its first and
// last row.
QList<QPair<int, int>> rowRuns(const QImage &image, QRgb colour, QRect region);

// Opens the widget's context menu with a right click's event and returns the menu shown.
QMenu *openContextMenu(QWidget *widget);
// The menu's item of that text; null when it has none.
QAction *actionTitled(const QMenu *menu, const QString &title);

// What Qt's accessibility interface tells a screen reader of the widget; empty when it has none.
QString accessibleText(QWidget *widget, QAccessible::Text which);

// Clicks the named item of the window's menu bar where a person clicks; false when it has none.
// Defined here, so that the click goes as the calling test sends its mouse events: through the
// window system where it defines QTEST_QPA_MOUSE_HANDLING.
inline bool clickMenu(QMainWindow &window, const char *item)
{
    auto *action = child<QAction>(&window, item);
    if (!action)
        return false;
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
    return true;
}

// Shows the main window and chooses "О программе" from its menu; true once the About window is shown.
inline bool openAboutWindow(ProgramWindows &windows)
{
    windows.mainWindow.show();
    return QTest::qWaitForWindowExposed(&windows.mainWindow) && clickMenu(windows.mainWindow, "N2")
        && QTest::qWaitForWindowExposed(&windows.aboutWindow);
}
