// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two non-standard pages: eighteen pictures with a round button under each, all eighteen
// buttons one group, the chosen one's type in the page's one slot.
#include "catalogue.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Drives the two picture pages through a shown main window and checks what a user would see: which
// button is checked, what the slot reads, where the focus stands and which widget lies on top. The
// two constants below hold each page's object names and first numbers; the helpers turn an option
// number, counted from 1, into the name by which a control is found. Data rows carry a page only
// as a string, which pageNamed resolves. A test first brings the page to the front with showPage,
// then sends clicks or keys, then compares the slot and checkedOptions. Windows are built anew
// around each run, so no choice passes from one to the next.
struct PageNames {
    const char *page;
    const char *slot;
    int firstButton;
    int firstImage;
};

// The numbers run on from page to page: buttons 121 to 138 here and 139 to 156 on the second page,
// pictures 5 to 22 here and 23 to 40 there. A changed first number shifts all eighteen names of
// its page.
const PageNames nonStandard1 {"TabSheet4", "Label12", 121, 5};
const PageNames nonStandard2 {"TabSheet5", "Label13", 139, 23};

// Knows two pages only: a name other than the first page's gives the second, so a third page would
// need a branch of its own. The result refers to a constant of this namespace, so callers may keep
// the reference.
const PageNames &pageNamed(const QString &page)
{
    return page == QLatin1String(nonStandard1.page) ? nonStandard1 : nonStandard2;
}

// Takes the option number from 1, hence the minus one: option 18 of the second page is 139 + 18 -
// 1, RadioButton156.
QString buttonName(const PageNames &page, int option)
{
    return QStringLiteral("RadioButton%1").arg(page.firstButton + option - 1);
}

// Counts as buttonName does, so one option number finds both a picture and its button: option 10
// of the first page has Image14 and RadioButton130.
QString imageName(const PageNames &page, int option)
{
    return QStringLiteral("Image%1").arg(page.firstImage + option - 1);
}

// The option numbers, 1 to 18, whose buttons are checked.
QList<int> checkedOptions(const QWidget *page, const PageNames &names)
{
    // Filled in ascending order. Comparing it with a list of one option therefore proves two
    // things at once: that option is checked, and none of the other seventeen is.
    QList<int> checked;
    for (int option = 1; option <= 18; ++option) {
        const auto *button = page->findChild<QRadioButton *>(buttonName(names, option));
        // A button that is not found counts as unchecked here; the tests that need a particular
        // button verify its pointer themselves.
        if (button && button->isChecked())
            checked.append(option);
    }
    return checked;
}

} // namespace

class tst_NonStandardPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithNothingChosen();
    void eachPageIsOneGroupOfEighteen();
    void clickingAnOptionShowsItsType_data();
    void clickingAnOptionShowsItsType();
    void arrowKeysChooseAlongRowsAndColumns_data();
    void arrowKeysChooseAlongRowsAndColumns();
    void pagesKeepTheirOwnSlot();
    void clickingAPictureChecksItsOption_data();
    void clickingAPictureChecksItsOption();
    void buttonsLieOnTopOfTheirPictures_data();
    void buttonsLieOnTopOfTheirPictures();
    void typeSlotShowsOverItsPanel_data();
    void typeSlotShowsOverItsPanel();

private:
    // Brings the page to the front of the shown main window.

    ProgramWindows *m_windows = nullptr;
};

void tst_NonStandardPages::init()
{
    // Qt Test calls this before each test function and again before each row of a data table, so a
    // row may rely on nothing being chosen yet.
    m_windows = new ProgramWindows;
    m_windows->mainWindow.show();
    // Waits until the window is active, not merely exposed: the arrow key and picture tests ask
    // for the focus widget, and a widget has the keyboard focus only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
}

void tst_NonStandardPages::cleanup()
{
    // Runs after a failed test too, since a failed check only returns from the test function. init
    // overwrites the pointer, so the windows must be deleted here.
    delete m_windows;
    m_windows = nullptr;
}

void tst_NonStandardPages::startsWithNothingChosen()
{
    for (const PageNames *names : {&nonStandard1, &nonStandard2}) {
        QWidget *page = showPage(&m_windows->mainWindow, names->page);
        QVERIFY2(page, names->page);
        CHILD(slot, QLineEdit, page, names->slot);
        QCOMPARE(slot->text(), QString());
        QCOMPARE(checkedOptions(page, *names), QList<int>());
    }
}

// A check in the bottom row clears the top row and the other way round; no frame splits them.
void tst_NonStandardPages::eachPageIsOneGroupOfEighteen()
{
    for (const PageNames *names : {&nonStandard1, &nonStandard2}) {
        QWidget *page = showPage(&m_windows->mainWindow, names->page);
        QVERIFY2(page, names->page);
        // Options 1 to 9 are the top row and 10 to 18 the bottom one. Each step crosses between
        // the rows except 10 to 14, which moves within the bottom row; 9 to 10 goes from the end
        // of one to the start of the other.
        for (const int option : {1, 18, 9, 10, 14, 5}) {
            auto *button = page->findChild<QRadioButton *>(buttonName(*names, option));
            QVERIFY(button);
            // Qt's automatic exclusion works among radio buttons with the same parent, so a button
            // moved into a frame would no longer clear the ones left on the page.
            QCOMPARE(button->parentWidget(), page);
            clickOption(button);
            QCOMPARE(checkedOptions(page, *names), QList<int> {option});
        }
    }
}

void tst_NonStandardPages::clickingAnOptionShowsItsType_data()
{
    QTest::addColumn<QString>("page");
    // Runs parallel to the types: the test indexes both lists with one counter, so a row needs as
    // many types as options.
    QTest::addColumn<QList<int>>("options"); // clicked one after the other
    QTest::addColumn<QStringList>("types"); // the slot after each click

    QTest::newRow("page 1, corners") << "TabSheet4" << QList<int> {1, 9, 10, 18}
                                     << QStringList {"КТ3117А1", "КТ368АМ", "КТ3126Б", "КТ646Б"};
    // Options 2 and 3 give the same type, so the slot cannot tell whether the second click was
    // taken; the check mark can. Option 4 then shows that the slot still follows.
    QTest::newRow("page 1, КТ645 twice") << "TabSheet4" << QList<int> {2, 3, 4}
                                         << QStringList {"КТ645", "КТ645", "КТ645А"};
    QTest::newRow("page 1, КТ3126А three times")
        << "TabSheet4" << QList<int> {11, 12, 13, 10} << QStringList {"КТ3126А", "КТ3126А", "КТ3126А", "КТ3126Б"};
    QTest::newRow("page 1, КТ3107 twice")
        << "TabSheet4" << QList<int> {15, 16, 14} << QStringList {"КТ3107", "КТ3107", "КТ3102"};
    QTest::newRow("page 2, corners") << "TabSheet5" << QList<int> {1, 9, 10, 18}
                                     << QStringList {"КТ339", "КТ209", "КТ503", "КТ3128А1"};
    QTest::newRow("page 2, КТ660 twice") << "TabSheet5" << QList<int> {3, 4, 2}
                                         << QStringList {"КТ660", "КТ660", "КТ326БМ"};
    QTest::newRow("page 2, КТ382 twice") << "TabSheet5" << QList<int> {5, 7, 6}
                                         << QStringList {"КТ382", "КТ382", "КТ3117А"};
    // Ends on option 9, whose type has no letter after the number, so a letter left over from the
    // clicks before would show.
    QTest::newRow("page 2, three groups of КТ209")
        << "TabSheet5" << QList<int> {12, 13, 14, 9} << QStringList {"КТ209К", "КТ209В", "КТ209Б", "КТ209"};
}

void tst_NonStandardPages::clickingAnOptionShowsItsType()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, options);
    QFETCH(QStringList, types);
    const PageNames &names = pageNamed(page);
    QWidget *sheet = showPage(&m_windows->mainWindow, names.page);
    QVERIFY(sheet);
    CHILD(slot, QLineEdit, sheet, names.slot);

    for (int i = 0; i < options.size(); ++i) {
        auto *button = sheet->findChild<QRadioButton *>(buttonName(names, options[i]));
        QVERIFY(button);
        clickOption(button);
        QCOMPARE(slot->text(), types[i]);
        QCOMPARE(checkedOptions(sheet, names), QList<int> {options[i]});
        // clicking the checked option again changes nothing
        clickOption(button);
        QCOMPARE(slot->text(), types[i]);
        QCOMPARE(checkedOptions(sheet, names), QList<int> {options[i]});
    }
}

void tst_NonStandardPages::arrowKeysChooseAlongRowsAndColumns_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("start"); // clicked first
    QTest::addColumn<QList<int>>("keys");
    // The option that holds both the focus and the check after each key; keys, reached and types
    // must be equally long.
    QTest::addColumn<QList<int>>("reached");
    QTest::addColumn<QStringList>("types");

    // Down adds nine and Up takes nine away. From 1, Right twice gives 2 and 3, Down gives 3 + 9 =
    // 12, Left gives 11 and Up gives 11 - 9 = 2.
    QTest::newRow("page 1") << "TabSheet4" << 1
                            << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}
                            << QList<int> {2, 3, 12, 11, 2}
                            << QStringList {"КТ645", "КТ645", "КТ3126А", "КТ3126А", "КТ645"};
    // Starts at the right end of the top row: Down gives 9 + 9 = 18, Left twice gives 17 and 16,
    // Up gives 16 - 9 = 7 and Left gives 6.
    QTest::newRow("page 2") << "TabSheet5" << 9
                            << QList<int> {Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}
                            << QList<int> {18, 17, 16, 7, 6}
                            << QStringList {"КТ3128А1", "КТ316Б", "КТ3102Г", "КТ382", "КТ3117А"};
    // Right and Left go on across the rows, as reading does
    QTest::newRow("page 1, across rows") << "TabSheet4" << 9 << QList<int> {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}
                                         << QList<int> {10, 9, 8} << QStringList {"КТ3126Б", "КТ368АМ", "КТ368БМ"};
}

void tst_NonStandardPages::arrowKeysChooseAlongRowsAndColumns()
{
    QFETCH(QString, page);
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, reached);
    QFETCH(QStringList, types);
    const PageNames &names = pageNamed(page);
    QWidget *sheet = showPage(&m_windows->mainWindow, names.page);
    QVERIFY(sheet);
    CHILD(slot, QLineEdit, sheet, names.slot);
    auto *first = sheet->findChild<QRadioButton *>(buttonName(names, start));
    QVERIFY(first);
    clickOption(first);
    // The keys below go to whatever has the focus, so the first may be sent only once the clicked
    // button holds it.
    QTRY_COMPARE(QApplication::focusWidget(), first);

    for (int i = 0; i < keys.size(); ++i) {
        // Asks for the focus widget anew at each step, so each key starts from where the one
        // before arrived.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(keys[i]));
        QCOMPARE(QApplication::focusWidget()->objectName(), buttonName(names, reached[i]));
        QCOMPARE(checkedOptions(sheet, names), QList<int> {reached[i]});
        QCOMPARE(slot->text(), types[i]);
    }
}

// Chooses option 7 on both pages, where it stands for different types, so a slot or check mark
// shared between the pages would show.
void tst_NonStandardPages::pagesKeepTheirOwnSlot()
{
    QWidget *page1 = showPage(&m_windows->mainWindow, nonStandard1.page);
    QVERIFY(page1);
    CHILD(slot1, QLineEdit, page1, nonStandard1.slot);
    // optionName counts from 0 and buttonName from 1: index 6 here is the option 7 that
    // checkedOptions reports below.
    CHILD(button1, QRadioButton, page1, optionName(Catalogue::nonStandardPage1, 0, 6)); // option 7
    clickOption(button1);
    QCOMPARE(slot1->text(), QStringLiteral("КП501А"));

    QWidget *page2 = showPage(&m_windows->mainWindow, nonStandard2.page);
    QVERIFY(page2);
    CHILD(slot2, QLineEdit, page2, nonStandard2.slot);
    QCOMPARE(slot2->text(), QString());
    QCOMPARE(checkedOptions(page2, nonStandard2), QList<int>());
    CHILD(button2, QRadioButton, page2, optionName(Catalogue::nonStandardPage2, 0, 6)); // option 7
    clickOption(button2);
    QCOMPARE(slot2->text(), QStringLiteral("КТ382"));

    QVERIFY(showPage(&m_windows->mainWindow, nonStandard1.page));
    QCOMPARE(slot1->text(), QStringLiteral("КП501А"));
    QCOMPARE(checkedOptions(page1, nonStandard1), QList<int> {7});
    // The second page is behind the first by now; its check must have outlived the turn back.
    QCOMPARE(checkedOptions(page2, nonStandard2), QList<int> {7});
}

// Takes the expected types from the catalogue, whereas the tests above spell theirs out: this
// table shows that a picture leads to its own option, not that the catalogue holds the right type.
void tst_NonStandardPages::clickingAPictureChecksItsOption_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("result");
    for (const MarkingPage *page : {&Catalogue::nonStandardPage1, &Catalogue::nonStandardPage2}) {
        const std::span<const Option> options = page->groups[0].options;
        for (int i = 0; i < int(options.size()); ++i) {
            QTest::addRow("%s, option %d", page->name, i + 1)
                << QString::fromUtf8(page->name) << i + 1 << QString::fromUtf8(options[i].result);
        }
    }
}

// A click on a marked body checks the option under it, as a click on its button does, after
// another option was chosen; the pointer shows that the body can be clicked, and the focus goes
// to the button, from where the arrow keys go on.
void tst_NonStandardPages::clickingAPictureChecksItsOption()
{
    QFETCH(QString, page);
    QFETCH(int, option);
    QFETCH(QString, result);
    const PageNames &names = pageNamed(page);
    QWidget *sheet = showPage(&m_windows->mainWindow, names.page);
    QVERIFY(sheet);
    CHILD(slot, QLineEdit, sheet, names.slot);
    auto *picture = sheet->findChild<QWidget *>(imageName(names, option));
    auto *button = sheet->findChild<QRadioButton *>(buttonName(names, option));
    // Must differ from the option under test, or the click on the picture would have no check to
    // move: option 1 is paired with 2, the rest with 1.
    auto *other = sheet->findChild<QRadioButton *>(buttonName(names, option == 1 ? 2 : 1));
    QVERIFY(picture && button && other);
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    // The picture takes no focus from the click itself, so the button can have it afterwards.
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);

    clickOption(other);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    QCOMPARE(checkedOptions(sheet, names), QList<int> {option});
    QCOMPARE(slot->text(), result);
    QVERIFY(button->hasFocus());
}

void tst_NonStandardPages::buttonsLieOnTopOfTheirPictures_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("page 1") << "TabSheet4";
    QTest::newRow("page 2") << "TabSheet5";
}

// Each button overlaps its picture's last row and is what a click there reaches.
void tst_NonStandardPages::buttonsLieOnTopOfTheirPictures()
{
    QFETCH(QString, page);
    const PageNames &names = pageNamed(page);
    QWidget *sheet = showPage(&m_windows->mainWindow, names.page);
    QVERIFY(sheet);
    for (int option = 1; option <= 18; ++option) {
        auto *button = sheet->findChild<QRadioButton *>(buttonName(names, option));
        auto *picture = sheet->findChild<QWidget *>(imageName(names, option));
        QVERIFY(button && picture);
        // Both geometries are relative to the widget's parent, so they can be intersected only
        // while button and picture share one.
        const QRect overlap = button->geometry() & picture->geometry();
        QCOMPARE(overlap.height(), 1);
        // QRect's bottom is top + height - 1, the last row of pixels itself: a picture 50 high at
        // y 10 ends at row 59, and its button must begin at 59, not 60.
        QCOMPARE(overlap.top(), picture->geometry().bottom());
        QCOMPARE(overlap.width(), button->width()); // the button stands under its picture
        // childAt gives the topmost visible child at a point, so this fails if the picture is
        // stacked above its button.
        QCOMPARE(sheet->childAt(overlap.center()), button);
    }
}

void tst_NonStandardPages::typeSlotShowsOverItsPanel_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("panel");
    QTest::newRow("page 1, laid on the page") << "TabSheet4"
                                              << "GroupBox13";
    QTest::newRow("page 2, inside the panel") << "TabSheet5"
                                              << "GroupBox14";
}

// A long type fills the slot visibly, above the panel "Результат".
void tst_NonStandardPages::typeSlotShowsOverItsPanel()
{
    QFETCH(QString, page);
    QFETCH(QString, panel);
    const PageNames &names = pageNamed(page);
    QWidget *sheet = showPage(&m_windows->mainWindow, names.page);
    QVERIFY(sheet);
    CHILD(slot, QLineEdit, sheet, names.slot);
    auto *frame = sheet->findChild<QGroupBox *>(panel);
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Результат"));

    // Option 1 gives КТ3117А1 and option 18 of the second page КТ3128А1, as the corner rows above
    // list them, eight characters each.
    auto *longest = sheet->findChild<QRadioButton *>(buttonName(names, page == "TabSheet4" ? 1 : 18));
    QVERIFY(longest);
    clickOption(longest);
    // The slot's parent is the page in one case and the panel in the other; mapping to the sheet
    // gives page coordinates in both, where the slot's own geometry would be relative to the panel
    // on the second page.
    const QRect onPage(slot->mapTo(sheet, QPoint()), slot->size());
    QVERIFY(frame->geometry().contains(onPage));
    // Would give the panel instead if the panel covered the slot.
    QCOMPARE(sheet->childAt(onPage.center()), slot);
    // a line edit keeps 2 pixels free at either side of its text
    QVERIFY2(slot->fontMetrics().horizontalAdvance(slot->text()) <= slot->width() - 4, qPrintable(slot->text()));
}

MORVANE_TEST_MAIN(tst_NonStandardPages)
#include "tst_nonstandardpages.moc"
