// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker and the soak on a small page made for the test, wired right or sabotaged.
#include "markingpage.h"
#include "selectionchecker.h"
#include "soak.h"
#include "testsupport.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Position in these arrays matters: a group's buttons are numbered on from its firstButton, so
// "В", at index 2 of a group starting at 1, is RadioButton3.
const Option letters[] = {{"А", "А", 33}, {"Б", "Б", 33}, {"В", "В", 33}};
// Twelve entries from firstButton 4 give RadioButton4 for January and RadioButton15 for December
// (4 + 11). The expected texts in findsTheFault_data depend on this order, and sabotage() indexes
// the array by button id.
const Option months[] = {
    {"1", "Январь", 33},
    {"2", "Февраль", 33},
    {"3", "Март", 33},
    {"4", "Апрель", 33},
    {"5", "Май", 33},
    {"6", "Июнь", 33},
    {"7", "Июль", 33},
    {"8", "Август", 33},
    {"9", "Сентябрь", 33},
    {"O", "Октябрь", 33},
    {"N", "Ноябрь", 33},
    {"D", "Декабрь", 33},
};
const Option types[] = {{"", "КТ 1"}, {"", "КТ 2"}};

// Two groups in their frames and one laid on the page beside them, as on the colour pages, and
// a slot that no group writes.
const PositionGroup groups[] = {
    {.frame = "GroupBox1",
     .title = "1",
     .frameGeometry = {0, 0, 56, 72},
     .options = letters,
     .firstButton = 1,
     .firstOption = {8, 16},
     .slot = 0},
    {.frame = "GroupBox2",
     .title = "2",
     .frameGeometry = {64, 0, 56, 216},
     .options = months,
     .firstButton = 4,
     .firstOption = {8, 16},
     .slot = 1},
    {.frame = "GroupBox3",
     .title = "3",
     .frameGeometry = {128, 0, 40, 64},
     .optionsOnPage = true,
     .options = types,
     .firstButton = 16,
     .firstOption = {136, 24},
     .slot = 2},
};

// A group's slot is an index into this array, so slot 1 is Label2. The groups use 0 to 2, which
// leaves Label4 as the slot that must stay unwritten. The look decides the widget class to search
// for: Label1 and Label4 are found as QLineEdit, Label2 as QLabel.
const ResultSlot results[] = {
    {"Label1", SlotLook::Edit, {8, 16, 49, 21}},
    {"Label2", SlotLook::Label, {64, 16, 0, 0}},
    {"Label3", SlotLook::Edit, {8, 40, 49, 21}},
    {"Label4", SlotLook::Edit, {64, 40, 49, 21}},
};

const MarkingPage fixturePage {.name = "TabSheet9",
                               .tab = "Проба",
                               .heading = "Проба",
                               .groups = groups,
                               .panel = "GroupBox4",
                               .panelGeometry = {0, 224, 176, 65},
                               .results = results};
const MarkingPage *const fixturePages[] = {&fixturePage};

enum class Sabotage { None, WrongSlot, NotExclusive, KeepsSlotWhenCleared, WritesUnusedSlot, MissingOption };

// Rewires a built fixture page the way a faulty table or builder might.
void sabotage(QWidget *page, Sabotage fault)
{
    // Looked up before any fault is applied, because most cases reach the months' button group
    // through this button.
    auto *december = page->findChild<QRadioButton *>(optionName(fixturePage, 2, "Декабрь"));
    auto *letterSlot = page->findChild<QLineEdit *>(QStringLiteral("Label1"));
    auto *unusedSlot = page->findChild<QLineEdit *>(QStringLiteral("Label4"));
    switch (fault) {
    case Sabotage::None:
        break;
    case Sabotage::WrongSlot: {
        // the months' group writes December into the letter slot and every other month into its own
        QButtonGroup *monthGroup = december->group();
        auto *monthSlot = page->findChild<QLabel *>(QStringLiteral("Label2"));
        // Drops every connection to the group's idToggled, including the one that filled the slot
        // when the page was built. Without this both handlers would run and December would still
        // reach its own slot.
        QObject::disconnect(monthGroup, &QButtonGroup::idToggled, nullptr, nullptr);
        QObject::connect(monthGroup, &QButtonGroup::idToggled, page, [=](int option, bool checked) {
            // Moving from one month to another also emits idToggled for the month being unchecked.
            // Ignoring that leaves old text in place: after January then December, Label2 still
            // reads "Январь" while Label1 reads "Декабрь".
            if (!checked)
                return;
            // The id doubles as an index into months, so the group's ids must run from 0 to 11 in
            // table order.
            const QString month = QString::fromUtf8(months[option].result);
            if (monthGroup->button(option) == december)
                letterSlot->setText(month);
            else
                monthSlot->setText(month);
        });
        break;
    }
    case Sabotage::NotExclusive:
        // checked beside another option, and a second click unchecks it, as a check box would
        december->group()->removeButton(december);
        break;
    case Sabotage::KeepsSlotWhenCleared: {
        // the months' slot is written when a month is checked and never emptied
        QButtonGroup *monthGroup = december->group();
        auto *monthSlot = page->findChild<QLabel *>(QStringLiteral("Label2"));
        // The original handler has to go here too, or it would still react when a month is
        // unchecked.
        QObject::disconnect(monthGroup, &QButtonGroup::idToggled, nullptr, nullptr);
        QObject::connect(monthGroup, &QButtonGroup::idToggled, page, [=](int option, bool checked) {
            if (checked)
                monthSlot->setText(QString::fromUtf8(months[option].result));
        });
        break;
    }
    case Sabotage::WritesUnusedSlot:
        // Added beside the group's own wiring, which stays intact, so Label2 is still filled
        // correctly and only Label4 is at fault.
        QObject::connect(december, &QAbstractButton::toggled, unusedSlot, [unusedSlot](bool checked) {
            if (checked)
                unusedSlot->setText(QStringLiteral("Декабрь"));
        });
        break;
    case Sabotage::MissingOption:
        // Deleting the button takes it out of both its parent and its button group, so the
        // remaining letters keep working.
        delete page->findChild<QRadioButton *>(optionName(fixturePage, 1, "В"));
        break;
    }
}

class FixtureWindows : public Soak::Windows
{
public:
    explicit FixtureWindows(Sabotage fault)
    {
        m_window.setObjectName(QStringLiteral("Fixture"));
        // Large enough for the whole fixture: the result panel reaches 176 across and 289 down
        // (224 + 65), and the groups end at 168 and 216.
        m_window.resize(180, 300);
        QWidget *page = buildPage(fixturePage);
        // The window takes ownership of the page here and deletes it with its other children.
        // Parenting comes before the window is shown, so the page appears along with it.
        page->setParent(&m_window);
        page->resize(m_window.size());
        sabotage(page, fault);
    }

    QWidget *mainWindow() override { return &m_window; }

private:
    QWidget m_window;
};

Soak::Setup fixtureSetup(Sabotage fault)
{
    // Each call builds a new window with the same fault, so one run's checked options and slot
    // texts can't leak into the next.
    return {.makeWindows = [fault] { return std::unique_ptr<Soak::Windows>(std::make_unique<FixtureWindows>(fault)); },
            .pages = fixturePages};
}

} // namespace

// Needed for Sabotage to be a test data column, and it must stand outside the namespace.
Q_DECLARE_METATYPE(Sabotage)

class tst_SelectionChecker : public QObject
{
    Q_OBJECT

private slots:
    void acceptsEveryChoiceOfTheRightWiring();
    // Qt Test pairs this with findsTheFault by the _data suffix and runs the test once for each
    // row.
    void findsTheFault_data();
    void findsTheFault();
    void soakPassesTheRightWiring();
    void soakFindsAWrongSlotAndShrinksItsReplay();
};

void tst_SelectionChecker::acceptsEveryChoiceOfTheRightWiring()
{
    FixtureWindows windows(Sabotage::None);
    QWidget *window = windows.mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    SelectionChecker checker(window, fixturePages);
    // The untouched page, with nothing checked yet, must already pass.
    QCOMPARE(checker.check(), QStringList());
    // The clicks jump between groups and come back to each one, so every group has a choice
    // replaced while the other slots must hold their text.
    for (const QString &name : {optionName(fixturePage, 1, "Б"),
                                optionName(fixturePage, 3, "КТ 2"),
                                optionName(fixturePage, 2, "Январь"),
                                optionName(fixturePage, 1, "А"),
                                optionName(fixturePage, 2, "Декабрь"),
                                optionName(fixturePage, 3, "КТ 1"),
                                optionName(fixturePage, 2, "Март"),
                                optionName(fixturePage, 1, "В"),
                                optionName(fixturePage, 3, "КТ 2")}) {
        CHILD(option, QRadioButton, window, name);
        clickOption(option);
        QVERIFY(option->isChecked());
        const QStringList faults = checker.check();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

void tst_SelectionChecker::findsTheFault_data()
{
    // The column names must match the QFETCH names in findsTheFault.
    QTest::addColumn<Sabotage>("fault");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("found");

    QTest::newRow("option writes another group's slot")
        << Sabotage::WrongSlot << QStringList {optionName(fixturePage, 2, "Декабрь")}
        << QStringLiteral("Label1 shows \"Декабрь\", but nothing is checked in TabSheet9 GroupBox1");
    // January fills Label2, then December goes to Label1, so Label2 is left with the previous
    // month.
    QTest::newRow("its own slot stays empty")
        << Sabotage::WrongSlot
        << QStringList {optionName(fixturePage, 2, "Январь"), optionName(fixturePage, 2, "Декабрь")}
        << QStringLiteral("Label2 shows \"Январь\", but RadioButton15 is checked: \"Декабрь\"");
    QTest::newRow("two options checked in one group")
        << Sabotage::NotExclusive
        << QStringList {optionName(fixturePage, 2, "Январь"), optionName(fixturePage, 2, "Декабрь")}
        << QStringLiteral("checked together: RadioButton4, RadioButton15");
    // "clear" is not an option name; findsTheFault empties the page when it meets it.
    QTest::newRow("a slot left full when the page is cleared")
        << Sabotage::KeepsSlotWhenCleared << QStringList {optionName(fixturePage, 2, "Декабрь"), "clear"}
        << QStringLiteral("Label2 shows \"Декабрь\", but nothing is checked in TabSheet9 GroupBox2");
    QTest::newRow("a slot no group writes filled")
        << Sabotage::WritesUnusedSlot << QStringList {optionName(fixturePage, 2, "Декабрь")}
        << QStringLiteral("Label4 shows \"Декабрь\", but no group writes it");
    // No clicks, so the check made before the loop has to find this fault.
    QTest::newRow("an option missing from the page")
        << Sabotage::MissingOption << QStringList {} << QStringLiteral("TabSheet9 has no RadioButton3");
}

void tst_SelectionChecker::findsTheFault()
{
    QFETCH(Sabotage, fault);
    QFETCH(QStringList, clicks);
    QFETCH(QString, found);

    FixtureWindows windows(fault);
    QWidget *window = windows.mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    SelectionChecker checker(window, fixturePages);
    // Overwritten after every step, so only the state after the last click is judged.
    QStringList faults = checker.check();
    for (const QString &name : std::as_const(clicks)) {
        if (name == QLatin1String("clear")) {
            // The page is found by the name given in fixturePage.
            clearPage(window->findChild<QWidget *>(QStringLiteral("TabSheet9")));
        } else {
            CHILD(option, QRadioButton, window, qPrintable(name));
            clickOption(option);
        }
        faults = checker.check();
    }
    // One entry must equal the expected text exactly, but others may stand beside it, since one
    // miswiring can upset two slots.
    QVERIFY2(faults.contains(found), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_SelectionChecker::soakPassesTheRightWiring()
{
    const Soak::Setup setup = fixtureSetup(Sabotage::None);
    const Soak::Result result = Soak::walk(setup, 1, 1000);
    QVERIFY2(result.faults.isEmpty(), qPrintable(Soak::failureReport(setup, 1, result)));
    // The count shows that the walk went the full distance and did not end early.
    QCOMPARE(result.played, 1000);
}

// The walk runs until it first checks the miswired option; the replay keeps that one event and
// what little it needs.
void tst_SelectionChecker::soakFindsAWrongSlotAndShrinksItsReplay()
{
    const Soak::Setup setup = fixtureSetup(Sabotage::WrongSlot);
    // Fixed, so that the same walk is repeated on every run.
    const quint32 seed = 7;
    const Soak::Result result = Soak::walk(setup, seed, 1000);
    QVERIFY(!result.faults.isEmpty());
    qInfo().noquote() << Soak::failureReport(setup, seed, result);

    // The walk is rebuilt from its seed and cut at the number of events played, so setup and seed
    // must be the same as in the walk above.
    const QList<Soak::Event> walked = Soak::walkEvents(setup, seed, result.played);
    const QString printed = Soak::toString(walked);
    // Printed events must survive parsing unchanged, because the replay below is fed from text.
    QCOMPARE(Soak::toString(Soak::parseEvents(printed)), printed);
    const QList<Soak::Event> shortest = Soak::shrink(setup, walked);
    QVERIFY2(shortest.size() <= 3, qPrintable(Soak::toString(shortest)));
    QVERIFY(shortest.size() < walked.size());

    // The shortened list goes through its printed form, and must still fail when played on its
    // own.
    const Soak::Result replayed = Soak::replay(setup, Soak::parseEvents(Soak::toString(shortest)));
    // Every event kept was played, so none is left over after the fault shows.
    QCOMPARE(replayed.played, shortest.size());
    QVERIFY(!replayed.faults.isEmpty());
}

MORVANE_TEST_MAIN(tst_SelectionChecker)
#include "tst_selectionchecker.moc"
