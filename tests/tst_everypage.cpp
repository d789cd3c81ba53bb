// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every page is built with the window: each is complete from the start, before the window
// shows, whatever reaches it first, and keeps its place in the Tab order.
#include "catalogue.h"
#include "selectionchecker.h"
#include "testsupport.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// What the selection checker finds missing on the page, or any fault; empty when it is complete.
QStringList faultsOf(const QWidget *root, const MarkingPage &page)
{
    const MarkingPage *pages[] {&page};
    return SelectionChecker(root, pages).check();
}

// A data table of the pages' indexes in the page control from `first` on, each row named as its page.
void addPageIndexes(int first)
{
    QTest::addColumn<int>("index");
    for (int i = first; i < int(Catalogue::pages().size()); ++i)
        QTest::newRow(Catalogue::pages()[i]->name) << i;
}

} // namespace

class tst_EveryPage : public QObject
{
    Q_OBJECT

private slots:
    void shouldHaveEveryPageBeforeTheWindowShows();
    void shouldBuildAPageTurnedToBeforeTheFirstFrame_data();
    void shouldBuildAPageTurnedToBeforeTheFirstFrame();
    void shouldBuildThePageShownFromTheSearchBeforeTheFirstFrame();
    void shouldTabFromTheTabsThroughThePageToTheExitButton_data();
    void shouldTabFromTheTabsThroughThePageToTheExitButton();
    // last: a screen reader, once listening, stays so for the rest of the process
    void shouldBuildEveryPageWhenAScreenReaderStartsListening();
};

void tst_EveryPage::shouldHaveEveryPageBeforeTheWindowShows()
{
    ProgramWindows windows;
    QStringList faults = SelectionChecker(&windows.mainWindow, Catalogue::pages()).check();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    windows.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
    faults = SelectionChecker(&windows.mainWindow, Catalogue::pages()).check();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_EveryPage::shouldBuildAPageTurnedToBeforeTheFirstFrame_data()
{
    addPageIndexes(1); // the first is in front already
}

// A tab, Ctrl+Tab and the keys of the tabs all turn the page control to the page.
void tst_EveryPage::shouldBuildAPageTurnedToBeforeTheFirstFrame()
{
    QFETCH(int, index);
    ProgramWindows windows;
    CHILD(pages, QTabWidget, &windows.mainWindow, "PageControl1");
    pages->setCurrentIndex(index);
    const QStringList faults = faultsOf(&windows.mainWindow, *Catalogue::pages()[index]);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_EveryPage::shouldBuildThePageShownFromTheSearchBeforeTheFirstFrame()
{
    ProgramWindows windows;
    const MarkingPage &fourDots = *Catalogue::pages()[1];
    windows.mainWindow.showOptions(fourDots, {optionName(Catalogue::fourDotPage, 1, "КТ 326")});
    CHILD(option, QAbstractButton, &windows.mainWindow, optionName(Catalogue::fourDotPage, 1, "КТ 326"));
    QVERIFY(option->isChecked());
    const QStringList faults = faultsOf(&windows.mainWindow, fourDots);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_EveryPage::shouldTabFromTheTabsThroughThePageToTheExitButton_data()
{
    addPageIndexes(0);
}

// Tab runs from the tabs through the page in front, then to the exit button and back to the
// tabs, on every page.
void tst_EveryPage::shouldTabFromTheTabsThroughThePageToTheExitButton()
{
    QFETCH(int, index);
    ProgramWindows windows;
    windows.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
    CHILD(pages, QTabWidget, &windows.mainWindow, "PageControl1");
    CHILD(exit, QPushButton, &windows.mainWindow, "Button2");
    pages->setCurrentIndex(index);
    QWidget *page = pages->currentWidget();
    pages->tabBar()->setFocus(Qt::TabFocusReason);

    QStringList stops;
    for (int step = 0; step < 100 && QApplication::focusWidget() != exit; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        stops.append(focus->objectName());
        QVERIFY2(focus == exit || page->isAncestorOf(focus), qPrintable(stops.join(u' ')));
    }
    QVERIFY2(stops.size() > 1, qPrintable(stops.join(u' '))); // the page had Tab stops of its own
    QCOMPARE(QApplication::focusWidget(), exit);
    QTest::keyClick(exit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
}

void tst_EveryPage::shouldBuildEveryPageWhenAScreenReaderStartsListening()
{
    ProgramWindows windows;
    QAccessible::setActive(true);
    const QStringList faults = SelectionChecker(&windows.mainWindow, Catalogue::pages()).check();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

MORVANE_TEST_MAIN(tst_EveryPage)
#include "tst_everypage.moc"
