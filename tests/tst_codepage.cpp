// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The selection rule on the code marking page, through real clicks and keys.
#include "catalogue.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

namespace {
// The order is type, group, year, month, and slotTexts() keeps it, so index 0 is the type's slot
// and 3 the month's. Reordering the names would break each test that indexes slotTexts() or lists
// four expected texts.
const char *const Slots[] = {"Label7", "Label8", "Label9", "Label10"};

// The option of the code page's position 1 to 4 that shows or gives `shown`.
QString code(int position, const char *shown)
{
    // The position counts from 1, while Catalogue::codePage.groups counts from 0: position 1 names
    // options of groups[0]. Tests that hold a PositionGroup call optionName() with the group
    // itself instead.
    return optionName(Catalogue::codePage, position, shown);
}
} // namespace

// Each test works on a fresh main window with nothing chosen: it clicks or types on the option
// buttons, then reads the outcome back from the buttons' checked state, the focus and the four
// slots. Qt Test pairs a function with the one of the same name ending in _data and runs it once
// for each row added there.
class tst_CodePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows can't
    // see one another's choices.
    void init();
    void cleanup();

    void shouldFillSlotsFromClicks_data();
    void shouldFillSlotsFromClicks();
    void shouldCheckOnlyTheLastOptionOfEachGroup();
    void shouldChangeNothingWhenCheckedOptionIsClickedAgain();
    void shouldCheckOptionWhenClickedBesideItsCircle();
    void shouldFillSlotAtEveryArrowKeyStep();
    void clickOnASymbolChecksItsRow_data();
    void clickOnASymbolChecksItsRow();
    void shouldKeepChoicesAcrossPageSwitches();
    void typingANameChecksTheOptionGivingIt_data();
    void typingANameChecksTheOptionGivingIt();
    void typingTheSameAgainGoesOnToTheNextOfThatName();
    void homeAndEndCheckTheGroupsEnds_data();
    void homeAndEndCheckTheGroupsEnds();

private:
    QStringList slotTexts() const;
    QRadioButton *option(const QString &name) const;

    // Set only between init() and cleanup(). Qt Test runs the _data functions before init(), so
    // they must take names and results from the catalogue and never call option() or slotTexts().
    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_CodePage::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    // Key presses go to the focused widget, and hasFocus() is true only in an active window, so
    // the keyboard tests can't start before this. If activation times out, the failure here keeps
    // the test body from running.
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
}

void tst_CodePage::cleanup()
{
    // Runs after a failed test too, so a half-finished selection never reaches the next one.
    m_windows.reset();
}

QStringList tst_CodePage::slotTexts() const
{
    // Read from the widgets anew at every call, so a list taken before a click can be compared
    // with one taken after it.
    QStringList texts;
    for (const char *name : Slots)
        texts.append(slotText(m_windows->mainWindow.findChild<QWidget *>(QLatin1String(name))));
    return texts;
}

QRadioButton *tst_CodePage::option(const QString &name) const
{
    return child<QRadioButton>(&m_windows->mainWindow, name);
}

void tst_CodePage::shouldFillSlotsFromClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected"); // type, group, year, month

    QTest::newRow("filled up-triangle, Б, X, 5")
        << optionNames(Catalogue::codePage, {"КТ 339", "Б", "X", "5"}) << QStringList {"КТ 339", "Б", "1989", "Май"};
    // "D" stands for a year and for a month, so only the position tells them apart: position 3
    // gives 1993, position 4 gives "Декабрь". The next rows check that each fills its own slot and
    // leaves the other alone.
    QTest::newRow("D as year") << QStringList {code(3, "D")} << QStringList {"", "", "1993", ""};
    QTest::newRow("D as month") << QStringList {code(4, "D")} << QStringList {"", "", "", "Декабрь"};
    QTest::newRow("D as year, then as month")
        << QStringList {code(3, "D"), code(4, "D")} << QStringList {"", "", "1993", "Декабрь"};
    // Both options belong to position 3, so the slot must end as 2000, with nothing left of the
    // first click.
    QTest::newRow("second year replaces first")
        << QStringList {code(3, "U"), code(3, "M")} << QStringList {"", "", "2000", ""};
    QTest::newRow("last type row with А")
        << QStringList {code(1, "КП 103"), code(2, "А")} << QStringList {"КП 103", "А", "", ""};
    QTest::newRow("month only") << QStringList {code(4, "1")} << QStringList {"", "", "", "Январь"};
    // Eight clicks, two for each position: the last four replace what the first four chose, and
    // only their results are expected.
    QTest::newRow("first and last of every group") << QStringList {code(1, "КТ 203"),
                                                                   code(2, "А"),
                                                                   code(3, "U"),
                                                                   code(4, "1"),
                                                                   code(1, "КП 103"),
                                                                   code(2, "М"),
                                                                   code(3, "M"),
                                                                   code(4, "D")}
                                                   << QStringList {"КП 103", "М", "2000", "Декабрь"};
    // The letter is clicked before the type, yet the type still comes first in the slots: a slot's
    // place follows the position, not the order of clicks.
    QTest::newRow("Ж and the widest type")
        << QStringList {code(2, "Ж"), code(1, "КТ 3102")} << QStringList {"КТ 3102", "Ж", "", ""};
}

void tst_CodePage::shouldFillSlotsFromClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    for (const QString &name : clicks) {
        QRadioButton *button = option(name);
        QVERIFY(button);
        clickOption(button);
        // Checked after each click so that a failure names the option; the slots are compared only
        // once all clicks are done.
        QVERIFY2(button->isChecked(), qPrintable(name));
    }
    QCOMPARE(slotTexts(), expected);
}

void tst_CodePage::shouldCheckOnlyTheLastOptionOfEachGroup()
{
    // The first two share position 1, so the second must uncheck the first, while the choices at
    // positions 2 and 3 stay beside it.
    for (const QString &name : {code(1, "КТ 208"), code(1, "КТ 339"), code(2, "И"), code(3, "V")})
        clickOption(option(name));
    QStringList checked;
    // Searches the whole main window, so a button wrongly checked outside the three clicked groups
    // fails the test as well.
    for (const QRadioButton *button : m_windows->mainWindow.findChildren<QRadioButton *>()) {
        if (button->isChecked())
            checked.append(button->objectName());
    }
    QStringList last {code(1, "КТ 339"), code(2, "И"), code(3, "V")};
    // findChildren() returns the buttons in the order of the widget tree, not of the clicks, so
    // both lists are sorted before they are compared.
    checked.sort();
    last.sort();
    QCOMPARE(checked, last);
}

void tst_CodePage::shouldChangeNothingWhenCheckedOptionIsClickedAgain()
{
    QRadioButton *triangle = option(code(1, "КТ 339"));
    QVERIFY(triangle);
    clickOption(triangle);
    // The spy is attached after the first click, so the count covers only the second one, which
    // must neither uncheck the button nor emit toggled.
    QSignalSpy toggles(triangle, &QAbstractButton::toggled);
    const QStringList before = slotTexts();

    clickOption(triangle);
    QVERIFY(triangle->isChecked());
    QCOMPARE(toggles.count(), 0);
    QCOMPARE(slotTexts(), before);
}

void tst_CodePage::shouldCheckOptionWhenClickedBesideItsCircle()
{
    QRadioButton *letter = option(code(2, "Ж"));
    QVERIFY(letter);
    // Six pixels from the right edge at half height, well away from the circle at the left: the
    // whole widget has to take the click.
    QTest::mouseClick(letter, Qt::LeftButton, Qt::NoModifier, QPoint(letter->width() - 6, letter->height() / 2));
    QVERIFY(letter->isChecked());
    QCOMPARE(slotTexts()[1], QStringLiteral("Ж"));
}

void tst_CodePage::shouldFillSlotAtEveryArrowKeyStep()
{
    QRadioButton *first = option(code(1, "КТ 203"));
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    // Focus alone must not check the option; the first Down then moves on to "КТ 208" instead of
    // checking this one.
    QVERIFY(!first->isChecked());

    // Three steps down and three back up, so that "КТ 203", only focused at the start, ends up
    // checked by the last Up.
    const struct {
        Qt::Key key;
        const char *type;
    } steps[] = {
        {Qt::Key_Down, "КТ 208"},
        {Qt::Key_Down, "КТ 209"},
        {Qt::Key_Down, "КТ 313"},
        {Qt::Key_Up, "КТ 209"},
        {Qt::Key_Up, "КТ 208"},
        {Qt::Key_Up, "КТ 203"},
    };
    for (const auto &step : steps) {
        // Each step moves the focus to another button, so the key goes to whichever has it now,
        // not to the first.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QRadioButton *checked = option(code(1, step.type));
        QVERIFY2(checked->isChecked(), step.type);
        QVERIFY(checked->hasFocus());
        QCOMPARE(slotTexts()[0], QString::fromUtf8(step.type));
    }
    QCOMPARE(slotTexts().mid(1), (QStringList {"", "", ""}));
}

void tst_CodePage::clickOnASymbolChecksItsRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("result");
    // Rows come from the catalogue, so a type added there is tested without a change here. The
    // value passed on counts from 0; only the row's label counts from 1.
    const std::span<const Option> types = Catalogue::codePage.groups[0].options;
    for (int row = 0; row < int(types.size()); ++row)
        QTest::addRow("row %d", row + 1) << row << QString::fromUtf8(types[row].result);
}

// A click anywhere on a row of the symbol strip checks the option beside it, as a click on its
// button does, and the pointer shows that the strip can be clicked; the diagram ignores clicks.
void tst_CodePage::clickOnASymbolChecksItsRow()
{
    QFETCH(int, row);
    QFETCH(QString, result);
    CHILD(diagram, QWidget, &m_windows->mainWindow, "Image1");
    CHILD(strip, QWidget, &m_windows->mainWindow, "Image4");
    // These clicks come before any option is chosen, so four empty slots prove that the diagram
    // did nothing.
    for (const QPoint at : {QPoint(60, 60), QPoint(14, 14), QPoint(100, 100)})
        QTest::mouseClick(diagram, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(slotTexts(), (QStringList {"", "", "", ""}));
    QCOMPARE(strip->cursor().shape(), Qt::PointingHandCursor);

    const QString button = optionName(Catalogue::codePage, 1, row);
    // Strip rows are 16 pixels high. The points lie at a row's middle, its first pixel line and
    // its last: for row 2 that is y = 40, 32 and 47, which catches a boundary that is off by one.
    for (const QPoint at : {QPoint(15, 16 * row + 8), QPoint(50, 16 * row), QPoint(2, 16 * row + 15)}) {
        // Another option is checked first, so the click on the strip must bring about a change
        // every time; row 0 starts from "КТ 208" because "КТ 203" is its own option.
        clickOption(option(row == 0 ? code(1, "КТ 208") : code(1, "КТ 203")));
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, at);
        // Compares every button, so the expected one must be checked and no other.
        for (const QRadioButton *other : m_windows->mainWindow.findChildren<QRadioButton *>())
            QCOMPARE(other->isChecked(), other->objectName() == button);
        QCOMPARE(slotTexts(), (QStringList {result, "", "", ""}));
        QVERIFY(option(button)->hasFocus());
    }
}

void tst_CodePage::shouldKeepChoicesAcrossPageSwitches()
{
    clickOption(option(code(1, "КТ 339")));
    clickOption(option(code(4, "5")));
    CHILD(pages, QTabWidget, &m_windows->mainWindow, "PageControl1");
    // Goes from the last page back to index 0, so the code page is left and shown again before its
    // choices are read.
    for (int i = pages->count() - 1; i >= 0; --i)
        pages->setCurrentIndex(i);
    QVERIFY(option(code(1, "КТ 339"))->isChecked());
    QCOMPARE(slotTexts(), (QStringList {"КТ 339", "", "", "Май"}));
}

namespace {
// The index of the option in the group whose result is `result`; -1 when none gives it.
int optionGiving(const PositionGroup &group, const QString &result)
{
    // If two options gave the same result, the first would be returned.
    for (int i = 0; i < int(group.options.size()); ++i) {
        if (QString::fromUtf8(group.options[i].result) == result)
            return i;
    }
    return -1;
}
} // namespace

void tst_CodePage::typingANameChecksTheOptionGivingIt_data()
{
    // Here the group counts from 0, as in Catalogue::codePage.groups, unlike the position that
    // code() takes.
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("a symbol's name") << 0 << QStringLiteral("скоба") << QStringLiteral("КТ 6127");
    QTest::newRow("a type's digits") << 0 << QStringLiteral("6127") << QStringLiteral("КТ 6127");
    // Lower case and an unfinished number: "кт 310" must still reach "КТ 3102", so case is ignored
    // and a beginning is enough.
    QTest::newRow("a type's whole name") << 0 << QStringLiteral("кт 310") << QStringLiteral("КТ 3102");
    QTest::newRow("ё typed as е") << 0 << QStringLiteral("перевернутая буква т с д") << QStringLiteral("КП 103");
    QTest::newRow("a group letter") << 1 << QStringLiteral("л") << QStringLiteral("Л");
    QTest::newRow("a year") << 2 << QStringLiteral("1997") << QStringLiteral("1997");
    QTest::newRow("a year's letter") << 2 << QStringLiteral("i") << QStringLiteral("1997");
    QTest::newRow("a month's start") << 3 << QStringLiteral("ноя") << QStringLiteral("Ноябрь");
    QTest::newRow("a month's sign") << 3 << QStringLiteral("N") << QStringLiteral("Ноябрь");
    // The empty result tells the test that nothing may be chosen.
    QTest::newRow("nothing of that name") << 3 << QStringLiteral("zz") << QString();
}

// Typing what stands on the body or what it gives, in the group's first option, checks the
// option that answers to it once the typing pauses, and the focus goes there.
void tst_CodePage::typingANameChecksTheOptionGivingIt()
{
    QFETCH(int, group);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    const PositionGroup &table = Catalogue::codePage.groups[group];
    QRadioButton *first = option(qPrintable(optionName(table, 0)));
    QVERIFY(first);
    first->setFocus();
    typeText(first, typed);
    if (result.isEmpty()) {
        // The slot is empty from the start, so a retrying comparison would pass at once. Waiting
        // for twice the input interval lets the typing lapse before the slot and the focus are
        // checked for no change.
        QTest::qWait(2 * QApplication::keyboardInputInterval());
        QCOMPARE(slotTexts()[table.slot], QString());
        QCOMPARE(QApplication::focusWidget(), first);
        return;
    }
    // The choice is made only after the pause in typing, so the slot is polled until the result
    // appears. The focus and the checked state are read after that.
    QTRY_COMPARE(slotTexts()[table.slot], result);
    const QString reached = optionName(table, optionGiving(table, result));
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    QVERIFY(option(qPrintable(reached))->isChecked());
}

// As in a list: the next option whose name begins so, after the one checked.
void tst_CodePage::typingTheSameAgainGoesOnToTheNextOfThatName()
{
    const PositionGroup &types = Catalogue::codePage.groups[0];
    QRadioButton *first = option(qPrintable(optionName(types, 0)));
    QVERIFY(first);
    first->setFocus();
    typeText(first, QStringLiteral("п"));
    // Besides checking the result, this waits until the first letter has been acted on, so that
    // the second "п" counts as typed anew and not as a continuation, "пп".
    QTRY_COMPARE(slotTexts()[0], QStringLiteral("КТ 313")); // "Перевёрнутая буква Т…", after "Прямоугольный…"
    typeText(QApplication::focusWidget(), QStringLiteral("п"));
    QTRY_COMPARE(slotTexts()[0], QStringLiteral("КТ 502")); // "Полукруг…"
}

void tst_CodePage::homeAndEndCheckTheGroupsEnds_data()
{
    QTest::addColumn<int>("group");
    for (int i = 0; i < int(Catalogue::codePage.groups.size()); ++i)
        QTest::addRow("%s", Catalogue::codePage.groups[i].title) << i;
}

// From an option in the middle, End checks the group's last option and Home its first.
void tst_CodePage::homeAndEndCheckTheGroupsEnds()
{
    QFETCH(int, group);
    const PositionGroup &table = Catalogue::codePage.groups[group];
    const int last = int(table.options.size()) - 1;
    // Integer division: with 12 options, last is 11 and the middle one has index 5, so that both
    // End and Home have somewhere to go.
    QRadioButton *middle = option(qPrintable(optionName(table, last / 2)));
    QVERIFY(middle);
    clickOption(middle);
    QTest::keyClick(middle, Qt::Key_End);
    QCOMPARE(QApplication::focusWidget()->objectName(), optionName(table, last));
    QCOMPARE(slotTexts()[table.slot], QString::fromUtf8(table.options[last].result));
    // End has moved the focus to the last option, so Home is sent there and has to cross the whole
    // group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget()->objectName(), optionName(table, 0));
    QCOMPARE(slotTexts()[table.slot], QString::fromUtf8(table.options[0].result));
}

MORVANE_TEST_MAIN(tst_CodePage)
#include "tst_codepage.moc"
