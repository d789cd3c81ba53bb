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
const char *const Slots[] = {"Label7", "Label8", "Label9", "Label10"};

// The option of the code page's position 1 to 4 that shows or gives `shown`.
QString code(int position, const char *shown)
{
    return optionName(Catalogue::codePage, position, shown);
}
} // namespace

class tst_CodePage : public QObject
{
    Q_OBJECT

private slots:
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

private:
    QStringList slotTexts() const;
    QRadioButton *option(const QString &name) const;

    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_CodePage::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
}

void tst_CodePage::cleanup()
{
    m_windows.reset();
}

QStringList tst_CodePage::slotTexts() const
{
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
    QTest::newRow("D as year") << QStringList {code(3, "D")} << QStringList {"", "", "1993", ""};
    QTest::newRow("D as month") << QStringList {code(4, "D")} << QStringList {"", "", "", "Декабрь"};
    QTest::newRow("D as year, then as month")
        << QStringList {code(3, "D"), code(4, "D")} << QStringList {"", "", "1993", "Декабрь"};
    QTest::newRow("second year replaces first")
        << QStringList {code(3, "U"), code(3, "M")} << QStringList {"", "", "2000", ""};
    QTest::newRow("last type row with А")
        << QStringList {code(1, "КП 103"), code(2, "А")} << QStringList {"КП 103", "А", "", ""};
    QTest::newRow("month only") << QStringList {code(4, "1")} << QStringList {"", "", "", "Январь"};
    QTest::newRow("first and last of every group") << QStringList {code(1, "КТ 203"),
                                                                   code(2, "А"),
                                                                   code(3, "U"),
                                                                   code(4, "1"),
                                                                   code(1, "КП 103"),
                                                                   code(2, "М"),
                                                                   code(3, "M"),
                                                                   code(4, "D")}
                                                   << QStringList {"КП 103", "М", "2000", "Декабрь"};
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
        QVERIFY2(button->isChecked(), qPrintable(name));
    }
    QCOMPARE(slotTexts(), expected);
}

void tst_CodePage::shouldCheckOnlyTheLastOptionOfEachGroup()
{
    for (const QString &name : {code(1, "КТ 208"), code(1, "КТ 339"), code(2, "И"), code(3, "V")})
        clickOption(option(name));
    QStringList checked;
    for (const QRadioButton *button : m_windows->mainWindow.findChildren<QRadioButton *>()) {
        if (button->isChecked())
            checked.append(button->objectName());
    }
    QStringList last {code(1, "КТ 339"), code(2, "И"), code(3, "V")};
    checked.sort();
    last.sort();
    QCOMPARE(checked, last);
}

void tst_CodePage::shouldChangeNothingWhenCheckedOptionIsClickedAgain()
{
    QRadioButton *triangle = option(code(1, "КТ 339"));
    QVERIFY(triangle);
    clickOption(triangle);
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
    QTest::mouseClick(letter, Qt::LeftButton, Qt::NoModifier, QPoint(letter->width() - 6, letter->height() / 2));
    QVERIFY(letter->isChecked());
    QCOMPARE(slotTexts()[1], QStringLiteral("Ж"));
}

void tst_CodePage::shouldFillSlotAtEveryArrowKeyStep()
{
    QRadioButton *first = option(code(1, "КТ 203"));
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QVERIFY(!first->isChecked());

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
    for (const QPoint at : {QPoint(60, 60), QPoint(14, 14), QPoint(100, 100)})
        QTest::mouseClick(diagram, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(slotTexts(), (QStringList {"", "", "", ""}));
    QCOMPARE(strip->cursor().shape(), Qt::PointingHandCursor);

    const QString button = optionName(Catalogue::codePage, 1, row);
    for (const QPoint at : {QPoint(15, 16 * row + 8), QPoint(50, 16 * row), QPoint(2, 16 * row + 15)}) {
        clickOption(option(row == 0 ? code(1, "КТ 208") : code(1, "КТ 203")));
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, at);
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
    for (int i = pages->count() - 1; i >= 0; --i)
        pages->setCurrentIndex(i);
    QVERIFY(option(code(1, "КТ 339"))->isChecked());
    QCOMPARE(slotTexts(), (QStringList {"КТ 339", "", "", "Май"}));
}

MORVANE_TEST_MAIN(tst_CodePage)
#include "tst_codepage.moc"
