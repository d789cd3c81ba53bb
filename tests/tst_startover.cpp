// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a page over: Escape, "Очистить страницу" in the slots' context menu and in the menu
// "Программа" clear the page in front and nothing else; "Показать" clears before it checks.
#include "catalogue.h"
#include "mainwindow.h"
#include "picturepainter.h"
#include "picturewidget.h"
#include "programwindows.h"
#include "searchwindow.h"
#include "testsupport.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

enum class Way { Escape, SlotMenu, ProgramMenu };

// What a page shows: its checked options and its slots' texts.
struct PageState {
    QStringList checked;
    QStringList shown;

    bool operator==(const PageState &) const = default;
};

PageState stateOf(const QWidget *window, const MarkingPage &page)
{
    PageState state;
    const auto *sheet = window->findChild<QWidget *>(QString::fromUtf8(page.name));
    for (const QRadioButton *option : sheet->findChildren<QRadioButton *>()) {
        if (option->isChecked())
            state.checked.append(option->objectName());
    }
    for (const ResultSlot &slot : page.results)
        state.shown.append(slotText(sheet->findChild<QWidget *>(QString::fromUtf8(slot.name))));
    return state;
}

// Checks the last option of every group on every page, as a person going through them would.
void chooseEverywhere(QWidget *window)
{
    for (const MarkingPage *page : Catalogue::pages()) {
        QWidget *sheet = showPage(window, page->name);
        for (const PositionGroup &group : page->groups)
            clickOption(sheet->findChild<QRadioButton *>(optionName(group, int(group.options.size()) - 1)));
    }
}

// The page's first slot that shows something, which a person right-clicks.
QWidget *filledSlot(const QWidget *window, const MarkingPage &page)
{
    for (const ResultSlot &slot : page.results) {
        auto *widget = window->findChild<QWidget *>(QString::fromUtf8(slot.name));
        if (!slotText(widget).isEmpty())
            return widget;
    }
    return nullptr;
}

} // namespace

class tst_StartOver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clearsOnlyThePageInFront_data();
    void clearsOnlyThePageInFront();
    void slotMenuOffersClearingAfterCopying();
    void clearingAClearPageChangesNothing();
    void showLeavesOnlyTheMarking_data();
    void showLeavesOnlyTheMarking();
    void undoBringsTheClearedPageBack_data();
    void undoBringsTheClearedPageBack();
    void undoBringsNothingBackOverANewChoice();
    void escapeAfterClosingAnotherWindowKeepsThePage_data();
    void escapeAfterClosingAnotherWindowKeepsThePage();
    void tabEntersEachClearedGroupAtItsFirstOption();

private:
    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_StartOver::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
}

void tst_StartOver::cleanup()
{
    m_windows.reset();
}

void tst_StartOver::clearsOnlyThePageInFront_data()
{
    QTest::addColumn<const MarkingPage *>("page");
    QTest::addColumn<Way>("way");
    for (const MarkingPage *page : Catalogue::pages()) {
        QTest::addRow("%s, Escape", page->name) << page << Way::Escape;
        QTest::addRow("%s, slot menu", page->name) << page << Way::SlotMenu;
        QTest::addRow("%s, menu Программа", page->name) << page << Way::ProgramMenu;
    }
}

// After a choice in every group of every page, clearing the page in front unchecks all its
// options, empties its slots and brings back its diagram's sample, as at start-up; the other
// pages keep what they show. Escape works wherever the focus is in the window: here on a slot.
void tst_StartOver::clearsOnlyThePageInFront()
{
    QFETCH(const MarkingPage *, page);
    QFETCH(Way, way);
    QWidget *window = &m_windows->mainWindow;
    QList<PageState> before;
    for (const MarkingPage *each : Catalogue::pages())
        before.append(stateOf(window, *each));
    chooseEverywhere(window);
    QList<PageState> chosen;
    for (const MarkingPage *each : Catalogue::pages())
        chosen.append(stateOf(window, *each));

    QWidget *sheet = showPage(window, page->name);
    QVERIFY(sheet);
    auto *focused = sheet->findChild<QRadioButton *>(optionName(page->groups[0], 0));
    switch (way) {
    case Way::Escape: {
        QWidget *slot = filledSlot(window, *page);
        QVERIFY(slot);
        slot->setFocus();
        QVERIFY(slot->hasFocus());
        QTest::keyClick(slot, Qt::Key_Escape);
        break;
    }
    case Way::SlotMenu: {
        QWidget *slot = filledSlot(window, *page);
        QVERIFY(slot);
        QMenu *menu = openContextMenu(slot);
        QVERIFY(menu);
        QAction *clear = actionTitled(menu, QStringLiteral("Очистить страницу"));
        QVERIFY(clear && clear->isEnabled());
        clear->trigger();
        menu->close();
        break;
    }
    case Way::ProgramMenu:
        CHILD(item, QAction, window, "ClearPage");
        item->trigger();
        break;
    }

    const auto pages = Catalogue::pages();
    for (int i = 0; i < int(pages.size()); ++i)
        QCOMPARE(stateOf(window, *pages[i]), pages[i] == page ? before[i] : chosen[i]);
    for (const PlacedPicture &diagram : page->pictures) {
        CHILD(widget, PictureWidget, sheet, diagram.name);
        QCOMPARE(widget->grab().toImage().convertToFormat(QImage::Format_RGB32), renderPicture(*diagram.picture));
        QCOMPARE(widget->accessibleDescription(), QString());
    }
    // an empty slot is no Tab stop again, and there is nothing left to copy: the copy leaves no
    // earlier part's result on the clipboard as if it were this one's
    for (const ResultSlot &slot : page->results)
        QCOMPARE(sheet->findChild<QWidget *>(QString::fromUtf8(slot.name))->focusPolicy(), Qt::NoFocus);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());

    // and the page works as before: a click fills its slot again
    clickOption(focused);
    QCOMPARE(stateOf(window, *page).checked, QStringList {focused->objectName()});
}

// The slot's menu: the page's two commands after the standard items, "Очистить страницу"
// right after "Копировать результат".
void tst_StartOver::slotMenuOffersClearingAfterCopying()
{
    QWidget *sheet = showPage(&m_windows->mainWindow, "TabSheet1");
    QVERIFY(sheet);
    CHILD(option, QRadioButton, sheet, optionName(Catalogue::codePage, 1, "КТ 339"));
    clickOption(option);
    CHILD(slot, QWidget, sheet, "Label7");
    QMenu *menu = openContextMenu(slot);
    QVERIFY(menu);
    QStringList items;
    for (const QAction *action : menu->actions())
        items.append(action->text());
    menu->close();
    const qsizetype copy = items.indexOf(QStringLiteral("Копировать результат"));
    QVERIFY2(copy > 0, qPrintable(items.join(u'|')));
    QCOMPARE(items.value(copy + 1), QStringLiteral("Очистить страницу"));
}

// Escape on a page with nothing chosen leaves every page as it was.
void tst_StartOver::clearingAClearPageChangesNothing()
{
    QWidget *sheet = showPage(&m_windows->mainWindow, "TabSheet2");
    QVERIFY(sheet);
    QTest::keyClick(&m_windows->mainWindow, Qt::Key_Escape);
    for (const MarkingPage *page : Catalogue::pages())
        QCOMPARE(stateOf(&m_windows->mainWindow, *page), (PageState {{}, QStringList(page->results.size())}));
}

void tst_StartOver::showLeavesOnlyTheMarking_data()
{
    QTest::addColumn<const MarkingPage *>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marking");
    QTest::addColumn<QString>("copied");
    QTest::newRow("code") << &Catalogue::codePage << "КТ3102Г"
                          << markingObjectName({optionName(Catalogue::codePage, 1, "КТ 3102"),
                                                optionName(Catalogue::codePage, 2, "Г")})
                          << "КТ 3102 Г";
    QTest::newRow("four dots") << &Catalogue::fourDotPage << "КТ3107Б"
                               << markingObjectName({optionName(Catalogue::fourDotPage, 1, "КТ 3107"),
                                                     optionName(Catalogue::fourDotPage, 2, "Б")})
                               << "КТ 3107 Б";
    QTest::newRow("two dots") << &Catalogue::twoDotPage << "КТ339М"
                              << markingObjectName({optionName(Catalogue::twoDotPage, 1, "КТ 339"),
                                                    optionName(Catalogue::twoDotPage, 2, "М(К)")})
                              << "КТ 339 М(К)";
    QTest::newRow("non-standard 1") << &Catalogue::nonStandardPage1 << "КТ3117А1"
                                    << markingObjectName({optionName(Catalogue::nonStandardPage1, 0, 0)}) << "КТ3117А1";
    QTest::newRow("non-standard 2") << &Catalogue::nonStandardPage2 << "КТ3102Г"
                                    << markingObjectName({optionName(Catalogue::nonStandardPage2, 0, 15)}) << "КТ3102Г";
}

// After a choice in every group of the page, "Показать" in the search window leaves the page
// showing the marking's options and nothing else, and that is what Ctrl+Shift+C copies.
void tst_StartOver::showLeavesOnlyTheMarking()
{
    QFETCH(const MarkingPage *, page);
    QFETCH(QString, typed);
    QFETCH(QString, marking);
    QFETCH(QString, copied);
    chooseEverywhere(&m_windows->mainWindow);

    SearchWindow &search = m_windows->mainWindow.searchWindow();
    search.showType(typed);
    CHILD(view, QWidget, &search, qPrintable(marking));
    CHILD(show, QPushButton, view, "Show");
    QTest::mouseClick(show, Qt::LeftButton);
    QTRY_VERIFY(m_windows->mainWindow.isActiveWindow());

    const QStringList options = marking.mid(marking.indexOf(u':') + 1).split(u'+');
    QCOMPARE(stateOf(&m_windows->mainWindow, *page).checked, options);
    QTest::keyClick(&m_windows->mainWindow, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void tst_StartOver::undoBringsTheClearedPageBack_data()
{
    addRowForEveryPage();
}

// Ctrl+Z after Esc brings back every choice and slot of the page, and the other pages keep theirs.
void tst_StartOver::undoBringsTheClearedPageBack()
{
    QFETCH(const MarkingPage *, page);
    auto &window = m_windows->mainWindow;
    chooseEverywhere(&window);
    QList<PageState> chosen;
    for (const MarkingPage *each : Catalogue::pages())
        chosen.append(stateOf(&window, *each));
    QWidget *sheet = showPage(&window, page->name);
    QVERIFY(sheet);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(stateOf(&window, *page).checked.isEmpty());
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    const auto pages = Catalogue::pages();
    for (int i = 0; i < int(pages.size()); ++i)
        QCOMPARE(stateOf(&window, *pages[i]), chosen[i]);
}

// Once a choice is made on the cleared page, Ctrl+Z does not bring the old choices back over it.
void tst_StartOver::undoBringsNothingBackOverANewChoice()
{
    auto &window = m_windows->mainWindow;
    chooseEverywhere(&window);
    const MarkingPage &page = Catalogue::codePage;
    QWidget *sheet = showPage(&window, page.name);
    QTest::keyClick(&window, Qt::Key_Escape);
    auto *first = sheet->findChild<QRadioButton *>(optionName(page.groups[0], 0));
    QVERIFY(first);
    clickOption(first);
    const PageState chosen = stateOf(&window, page);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stateOf(&window, page), chosen);
    QCOMPARE(chosen.checked, QStringList {first->objectName()});
}

void tst_StartOver::escapeAfterClosingAnotherWindowKeepsThePage_data()
{
    QTest::addColumn<bool>("thenAnotherKey"); // a key pressed in the window between the two Escs
    QTest::newRow("Esc, Esc") << false;
    QTest::newRow("Esc, Tab, Esc") << true;
}

// The Esc that closes the search window, and the ones a person presses after it by habit, keep
// the page; after any other key Esc clears it again.
void tst_StartOver::escapeAfterClosingAnotherWindowKeepsThePage()
{
    QFETCH(bool, thenAnotherKey);
    auto &window = m_windows->mainWindow;
    const MarkingPage &page = Catalogue::codePage;
    QWidget *sheet = showPage(&window, page.name);
    for (const PositionGroup &group : page.groups)
        clickOption(sheet->findChild<QRadioButton *>(optionName(group, 1)));
    const PageState chosen = stateOf(&window, page);
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    SearchWindow &search = window.searchWindow();
    QVERIFY(QTest::qWaitForWindowActive(&search));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!search.isVisible());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(stateOf(&window, page), chosen);
    if (thenAnotherKey) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(stateOf(&window, page).checked.isEmpty());
    } else {
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(stateOf(&window, page), chosen);
    }
}

// After Esc, Tab enters each group at its first option, as on a page never used, and not at the
// option just unchecked.
void tst_StartOver::tabEntersEachClearedGroupAtItsFirstOption()
{
    auto &window = m_windows->mainWindow;
    const MarkingPage &page = Catalogue::codePage;
    QWidget *sheet = showPage(&window, page.name);
    for (const PositionGroup &group : page.groups)
        clickOption(sheet->findChild<QRadioButton *>(optionName(group, int(group.options.size()) - 1)));
    QTest::keyClick(&window, Qt::Key_Escape);
    sheet->findChild<QRadioButton *>(optionName(page.groups[0], 0))->setFocus();
    for (const PositionGroup &group : page.groups) {
        QCOMPARE(QApplication::focusWidget()->objectName(), optionName(group, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

MORVANE_TEST_MAIN(tst_StartOver)
#include "tst_startover.moc"
