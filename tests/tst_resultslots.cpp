// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result slots of every page as a person copies from them: selectable text, a Tab stop once
// they show something, their context menu, and the page's whole result as one line.
#include "catalogue.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace {

const MarkingPage *pageNamed(const QByteArray &name)
{
    for (const MarkingPage *page : Catalogue::pages()) {
        if (name == page->name)
            return page;
    }
    qWarning("no page %s", name.constData());
    return nullptr;
}

QList<QWidget *> slotsOf(const QWidget *window, const MarkingPage &page)
{
    QList<QWidget *> widgets;
    for (const ResultSlot &slot : page.results)
        widgets.append(child<QWidget>(window, slot.name));
    return widgets;
}

QString selectedText(const QWidget *slot)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(slot))
        return edit->selectedText();
    return qobject_cast<const QLabel *>(slot)->selectedText();
}

// A standard item, known by the shortcut Qt shows beside it in whatever language it reads.
QAction *standardItem(const QMenu *menu, QKeySequence::StandardKey key, const char *item)
{
    // Qt leaves the key out of a line edit's item while a window's shortcut has it, as the main
    // window's "Копировать результат" has Ctrl+C
    const QString shortcut = u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    const QStringList names {QCoreApplication::translate("QLineEdit", item),
                             QCoreApplication::translate("QWidgetTextControl", item)};
    for (QAction *action : menu->actions()) {
        if (action->text().endsWith(shortcut) || names.contains(action->text()))
            return action;
    }
    return nullptr;
}

// The widgets the Tab key reaches on the shown page, going once round the window.
QSet<QWidget *> tabStops(QWidget *window)
{
    QSet<QWidget *> reached;
    for (int i = 0; i < int(window->findChildren<QWidget *>().size()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    return reached;
}

} // namespace

class tst_ResultSlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldBeTabStopsOnlyWhenShowingSomething_data() { everyPageFilled(); }
    void shouldBeTabStopsOnlyWhenShowingSomething();
    void shouldSelectAndCopyEverySlotsText_data() { everyPageFilled(); }
    void shouldSelectAndCopyEverySlotsText();
    void shouldCopyThePagesResultAsOneLine_data();
    void shouldCopyThePagesResultAsOneLine();
    void shouldCopyNothingBeforeAnythingIsShown();
    void shouldCopyTheSelectionInASlot();
    void shouldTabThroughGroupsThenSlots_data();
    void shouldTabThroughGroupsThenSlots();

private:
    static void everyPageFilled();
    // Shows the page and clicks the named options on it.
    bool choose(const MarkingPage &page, const QStringList &options);

    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_ResultSlots::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    QGuiApplication::clipboard()->clear();
}

void tst_ResultSlots::cleanup()
{
    m_windows.reset();
}

bool tst_ResultSlots::choose(const MarkingPage &page, const QStringList &options)
{
    if (!showPage(&m_windows->mainWindow, page.name))
        return false;
    for (const QString &name : options) {
        auto *option = m_windows->mainWindow.findChild<QAbstractButton *>(name);
        if (!option)
            return false;
        clickOption(option);
        if (!option->isChecked())
            return false;
    }
    return true;
}

// Each page with an option for each of its groups, so that every slot shows something.
void tst_ResultSlots::everyPageFilled()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("code") << QByteArray("TabSheet1") << optionNames(Catalogue::codePage, {"КТ 3102", "Г", "X", "1"});
    QTest::newRow("four dots") << QByteArray("TabSheet2")
                               << optionNames(Catalogue::fourDotPage, {"КТ 3107", "Б", "Январь", "1977"});
    QTest::newRow("two dots") << QByteArray("TabSheet3") << optionNames(Catalogue::twoDotPage, {"КТ 339", "М(К)"});
    QTest::newRow("non-standard 1") << QByteArray("TabSheet4")
                                    << QStringList {optionName(Catalogue::nonStandardPage1, 0, 0)};
    QTest::newRow("non-standard 2") << QByteArray("TabSheet5")
                                    << QStringList {optionName(Catalogue::nonStandardPage2, 0, 15)};
}

// Tab passes over a slot while it is empty, as there is nothing in it to select, and stops on
// it once it shows a result.
void tst_ResultSlots::shouldBeTabStopsOnlyWhenShowingSomething()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, options);
    const MarkingPage *marking = pageNamed(page);
    QVERIFY(marking);
    QVERIFY(choose(*marking, {}));
    const QList<QWidget *> widgets = slotsOf(&m_windows->mainWindow, *marking);
    child<QWidget>(&m_windows->mainWindow, "Button2")->setFocus();
    QSet<QWidget *> reached = tabStops(&m_windows->mainWindow);
    for (QWidget *slot : widgets)
        QVERIFY2(!reached.contains(slot), qPrintable(slot->objectName()));

    // the first group fills the first slot, the type; the others stay empty
    QVERIFY(choose(*marking, {options.first()}));
    reached = tabStops(&m_windows->mainWindow);
    QVERIFY(!slotText(widgets.first()).isEmpty());
    for (QWidget *slot : widgets)
        QVERIFY2(reached.contains(slot) == !slotText(slot).isEmpty(), qPrintable(slot->objectName()));
}

// Each slot's text can be selected with the mouse, and its context menu selects and copies it
// with the standard items.
void tst_ResultSlots::shouldSelectAndCopyEverySlotsText()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, options);
    const MarkingPage *marking = pageNamed(page);
    QVERIFY(marking);
    QVERIFY(choose(*marking, options));
    for (QWidget *slot : slotsOf(&m_windows->mainWindow, *marking)) {
        const QString what = slot->objectName() + u' ' + slotText(slot);
        QVERIFY2(!slotText(slot).isEmpty(), qPrintable(what));

        // a drag over the whole text, from its first pixel to past its end
        const int middle = slot->height() / 2;
        QTest::mousePress(slot, Qt::LeftButton, Qt::NoModifier, {0, middle});
        QTest::mouseMove(slot, {slot->width() - 1, middle});
        QTest::mouseRelease(slot, Qt::LeftButton, Qt::NoModifier, {slot->width() - 1, middle});
        QVERIFY2(selectedText(slot) == slotText(slot), qPrintable(what + QStringLiteral(" / ") + selectedText(slot)));

        QTest::mouseClick(slot, Qt::LeftButton, Qt::NoModifier, {0, middle});
        QVERIFY2(selectedText(slot).isEmpty(), qPrintable(what));

        QMenu *menu = openContextMenu(slot);
        QVERIFY2(menu, qPrintable(what));
        QAction *selectAll = standardItem(menu, QKeySequence::SelectAll, "Select All");
        QVERIFY2(selectAll, qPrintable(what));
        selectAll->trigger();
        menu->close();
        QCOMPARE(selectedText(slot), slotText(slot));
        menu = openContextMenu(slot);
        QVERIFY2(menu, qPrintable(what));
        QAction *copy = standardItem(menu, QKeySequence::Copy, "&Copy");
        QVERIFY2(copy && copy->isEnabled(), qPrintable(what));
        copy->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), slotText(slot));
        QGuiApplication::clipboard()->clear();
    }
}

void tst_ResultSlots::shouldCopyThePagesResultAsOneLine_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("line");
    QTest::newRow("code, all four") << QByteArray("TabSheet1")
                                    << optionNames(Catalogue::codePage, {"КТ 3102", "Г", "X", "1"})
                                    << QStringLiteral("Button2") << QStringLiteral("КТ 3102 Г, 1989, Январь");
    QTest::newRow("code, type and month")
        << QByteArray("TabSheet1")
        << QStringList {optionName(Catalogue::codePage, 4, "1"), optionName(Catalogue::codePage, 1, "КТ 3102")}
        << QStringLiteral("Label10") << QStringLiteral("КТ 3102, Январь");
    QTest::newRow("code, group and year without a type")
        << QByteArray("TabSheet1")
        << QStringList {optionName(Catalogue::codePage, 2, "Г"), optionName(Catalogue::codePage, 3, "X")}
        << optionName(Catalogue::codePage, 3, "X") << QStringLiteral("Г, 1989");
    // the year stands left of the month, though its group is the fourth
    QTest::newRow("four dots, all four") << QByteArray("TabSheet2")
                                         << optionNames(Catalogue::fourDotPage, {"КТ 3107", "Б", "Январь", "1977"})
                                         << QStringLiteral("Label4") << QStringLiteral("КТ 3107 Б, 1977, Январь");
    QTest::newRow("two dots") << QByteArray("TabSheet3") << optionNames(Catalogue::twoDotPage, {"КТ 339", "М(К)"})
                              << QStringLiteral("Label1") << QStringLiteral("КТ 339 М(К)");
    QTest::newRow("non-standard 1") << QByteArray("TabSheet4")
                                    << QStringList {optionName(Catalogue::nonStandardPage1, 0, 0)}
                                    << optionName(Catalogue::nonStandardPage1, 0, 0) << QStringLiteral("КТ3117А1");
    QTest::newRow("non-standard 2") << QByteArray("TabSheet5")
                                    << QStringList {optionName(Catalogue::nonStandardPage2, 0, 15)}
                                    << QStringLiteral("Label13") << QStringLiteral("КТ3102Г");
}

// Ctrl+Shift+C, wherever the focus is in the window, and "Копировать результат" on the context
// menu of every slot that shows something copy what the page shows as one line.
void tst_ResultSlots::shouldCopyThePagesResultAsOneLine()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, options);
    QFETCH(QString, focus);
    QFETCH(QString, line);
    const MarkingPage *marking = pageNamed(page);
    QVERIFY(marking);
    QVERIFY(choose(*marking, options));
    const QMap<QString, QString> before = [&] {
        QMap<QString, QString> texts;
        for (QWidget *slot : slotsOf(&m_windows->mainWindow, *marking))
            texts.insert(slot->objectName(), slotText(slot));
        return texts;
    }();

    CHILD(target, QWidget, &m_windows->mainWindow, focus);
    target->setFocus();
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    // Ctrl+C too, a slot's included, where no text is selected
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);

    for (QWidget *slot : slotsOf(&m_windows->mainWindow, *marking)) {
        if (slotText(slot).isEmpty())
            continue;
        QGuiApplication::clipboard()->clear();
        QMenu *menu = openContextMenu(slot);
        QVERIFY2(menu, qPrintable(slot->objectName()));
        QAction *copyResult = actionTitled(menu, QStringLiteral("Копировать результат"));
        QVERIFY2(copyResult && copyResult->isEnabled(), qPrintable(slot->objectName()));
        copyResult->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), line);
    }
    // copying changes nothing on the page
    for (QWidget *slot : slotsOf(&m_windows->mainWindow, *marking))
        QCOMPARE(slotText(slot), before.value(slot->objectName()));
}

// With every slot empty there is no result: either key empties the clipboard, so that an earlier
// part's result is not pasted as this one's.
void tst_ResultSlots::shouldCopyNothingBeforeAnythingIsShown()
{
    QVERIFY(showPage(&m_windows->mainWindow, "TabSheet1"));
    CHILD(exit, QPushButton, &m_windows->mainWindow, "Button2");
    exit->setFocus();
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(exit, Qt::Key_C, modifiers);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
}

// In a slot with text selected, Ctrl+C copies that text, as in any text field.
void tst_ResultSlots::shouldCopyTheSelectionInASlot()
{
    const MarkingPage *marking = pageNamed("TabSheet1");
    QVERIFY(marking);
    QVERIFY(choose(*marking, {optionName(*marking, 1, "КТ 3102"), optionName(*marking, 2, 3)}));
    CHILD(slot, QLineEdit, &m_windows->mainWindow, "Label7");
    slot->setFocus();
    slot->setSelection(3, 4);
    QTest::keyClick(slot, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3102"));
}

void tst_ResultSlots::shouldTabThroughGroupsThenSlots_data()
{
    addRowForEveryPage();
}

// Every page has the same Tab order: its groups as numbered, then its slots as they read, then
// the exit button; a slot laid on the page over the panel too.
void tst_ResultSlots::shouldTabThroughGroupsThenSlots()
{
    QFETCH(const MarkingPage *, page);
    QWidget *sheet = showPage(&m_windows->mainWindow, page->name);
    QVERIFY(sheet);
    QStringList expected;
    for (const PositionGroup &group : page->groups) {
        expected.append(optionName(group, int(group.options.size()) - 1));
        clickOption(sheet->findChild<QAbstractButton *>(expected.last()));
    }
    for (const ResultSlot &slot : page->results)
        expected.append(QString::fromUtf8(slot.name));
    expected.append(QStringLiteral("Button2"));
    sheet->findChild<QWidget *>(expected.first())->setFocus();
    QStringList reached {QApplication::focusWidget()->objectName()};
    while (reached.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached, expected);
}

MORVANE_TEST_MAIN(tst_ResultSlots)
#include "tst_resultslots.moc"
