// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Поиск по типу" through real keys and clicks: it opens on Ctrl+F as one window, narrows its
// list as a person types, shows each marking as its page does and names it for screen readers,
// and "Показать" lands on the page with the marking's options checked, as the selection rule
// would have it.
#include "catalogue.h"
#include "picturepainter.h"
#include "pictures.h"
#include "programwindows.h"
#include "searchwindow.h"
#include "selectionchecker.h"
#include "testsupport.h"
#include "typeindex.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace {

// Object names of markings are this prefix and then the options the marking checks, joined by "+",
// as in "Marking:RadioButton74+RadioButton86". findChildren() tests the pattern against object
// names, and the anchor keeps out names that merely contain the word.
const QRegularExpression MarkingName(QStringLiteral("^Marking:"));

// Keeps the order it is given. From findChildren() that is the order of the object tree, so
// comparing the result with a fixed list checks the order of the widgets as well as which ones
// exist.
QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names.append(widget->objectName());
    return names;
}

// One text for each row, top to bottom; an empty list widget gives an empty list.
QStringList listed(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The window's one-line notes, top down.
QStringList notes(const QWidget *window)
{
    // Several labels share the name "Note", so findChildren() is needed where findChild() would
    // give only one of them.
    QList<QLabel *> labels = window->findChildren<QLabel *>(QStringLiteral("Note"));
    // findChildren() follows the object tree, not the screen, so the labels are put in order by
    // position. y() counts from a label's parent, so the order means something only while the
    // notes lie in the same parent.
    std::sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    QStringList texts;
    for (const QLabel *label : std::as_const(labels))
        texts.append(label->text());
    return texts;
}

// The search windows there are: there should only ever be one.
QList<SearchWindow *> searchWindows()
{
    QList<SearchWindow *> found;
    // topLevelWidgets() lists hidden windows too, so a search window closed with Escape is still
    // counted. That is how a test can tell a window brought back from a second one made beside it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *search = qobject_cast<SearchWindow *>(window))
            found.append(search);
    }
    return found;
}

// Right-clicks the slot, as a person asks for its context menu, and hands the menu to `use`
// while it is open; false when no menu opened.
bool withContextMenu(QWidget *slot, const std::function<void(QMenu *)> &use)
{
    bool opened = false;
    // Queued before the click, because a menu run with exec() keeps the click from returning until
    // the menu closes. The timer then fires inside the menu's own event loop, the one moment when
    // the menu can be used.
    QTimer::singleShot(0, slot, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened = true;
            use(menu);
            // `use` may already have closed the menu by choosing an item. One left open would
            // block exec() and keep the popup's grab on the mouse and keyboard.
            if (menu->isVisible())
                menu->close();
        }
    });
    // through the window, where Qt turns a right click into a context menu request
    QTest::mouseClick(
        slot->window()->windowHandle(), Qt::RightButton, Qt::NoModifier, slot->mapTo(slot->window(), QPoint(4, 4)));
    // For a menu that opens without blocking, the timer is still waiting at this point. It has to
    // run before the return, since its lambda holds `opened` and `use` by reference.
    QCoreApplication::processEvents();
    return opened;
}

// The whole text of each action in menu order, with any shortcut Qt appends after a tab, so
// contains() and last() match complete titles only. A plain separator gives an empty string.
QStringList texts(const QMenu *menu)
{
    QStringList found;
    for (const QAction *action : menu->actions())
        found.append(action->text());
    return found;
}

QImage pixels(QWidget *widget)
{
    // QImage's comparison fails on differing formats even where the colours agree, so the grab is
    // brought to the format the expected pictures are also given. RGB32 leaves alpha out of the
    // comparison.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The expected colour swatch, built here independently of the window's own drawing: 24 by 14
// pixels of one colour inside a black edge one pixel wide.
QImage swatch(QRgb colour)
{
    QImage image(24, 14, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom sides of a rectangle just past its width and
    // height. Taking one off each puts them on column 23 and row 13, the last ones in the image;
    // without it they would be clipped away.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

} // namespace

class tst_SearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldOpenOnCtrlFAsOneNonModalWindow();
    void shouldNarrowTheListAsTyped();
    void shouldSayWhatTheSearchLeftOut();
    void shouldNameEveryPartLeftOut_data();
    void shouldNameEveryPartLeftOut();
    void shouldCutAHugePasteAtOnce();
    void shouldSayTheLineWasCut_data();
    void shouldSayTheLineWasCut();
    void shouldShowEveryMarkingPageByPage();
    void shouldDrawMarkingsAsTheirPagesDo_data();
    void shouldDrawMarkingsAsTheirPagesDo();
    void shouldNameMarkingsForScreenReaders_data();
    void shouldNameMarkingsForScreenReaders();
    void shouldShowMarkingOnItsPage_data();
    void shouldShowMarkingOnItsPage();
    void shouldOpenOnTheTypeOfAFilledSlot_data();
    void shouldOpenOnTheTypeOfAFilledSlot();
    void shouldOfferNoSearchFromAnEmptySlot();

private:
    SearchWindow *openSearch();
    // Opens the search window and types into its line; null when either step fails, so callers
    // check the result before using it.
    SearchWindow *search(const QString &typed);

    // Held from init() to cleanup(). Raw pointers the tests take from the form are good only for
    // that one run.
    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_SearchWindow::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
}

// Runs after a failed test as well. A search window surviving from an earlier row would upset the
// tests that count search windows or expect none.
void tst_SearchWindow::cleanup()
{
    m_windows.reset();
}

// Ctrl+F in the main window, as a person presses it; the search window once it is active.
SearchWindow *tst_SearchWindow::openSearch()
{
    m_windows->mainWindow.activateWindow();
    if (!QTest::qWaitForWindowActive(&m_windows->mainWindow))
        return nullptr;
    QTest::keyClick(&m_windows->mainWindow, Qt::Key_F, Qt::ControlModifier);
    SearchWindow *window = searchWindows().value(0);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Types at the line as it stands without clearing it, so it suits one search per test. A test that
// searches again clears the line itself, as shouldNarrowTheListAsTyped() does.
SearchWindow *tst_SearchWindow::search(const QString &typed)
{
    SearchWindow *window = openSearch();
    if (auto *line = window ? child<QLineEdit>(window, "SearchLine") : nullptr) {
        typeText(line, typed);
        // Lets posted events, such as pending layout requests, be handled before the caller reads
        // positions like the heading's y().
        QCoreApplication::processEvents();
        return window;
    }
    return nullptr;
}

// One window, non-modal and resizable, with the search line ready; Ctrl+F again raises it.
void tst_SearchWindow::shouldOpenOnCtrlFAsOneNonModalWindow()
{
    SearchWindow *window = openSearch();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Поиск по типу"));
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    CHILD(line, QLineEdit, window, "SearchLine");
    QVERIFY(line->hasFocus());

    QVERIFY(openSearch() == window);
    QCOMPARE(searchWindows().size(), 1);
    // Escape closes it; Ctrl+F brings the same window back
    QTest::keyClick(line, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(openSearch() == window);
    QCOMPARE(searchWindows().size(), 1);

    // the main window stays usable beside it
    QWidget *page = showPage(&m_windows->mainWindow, "TabSheet1");
    QVERIFY(page);
    CHILD(option, QRadioButton, page, optionName(Catalogue::codePage, 1, "КТ 339"));
    clickOption(option);
    CHILD(slot, QWidget, page, "Label7");
    QCOMPARE(slotText(slot), QStringLiteral("КТ 339"));
    QVERIFY(window->isVisible());
}

// Every type at first and none chosen; as a person types, the types it names, the first one
// chosen; Enter goes on to the list, Tab from there to the first marking and on to its
// "Показать"; what names no type.
void tst_SearchWindow::shouldNarrowTheListAsTyped()
{
    SearchWindow *window = openSearch();
    QVERIFY(window);
    CHILD(line, QLineEdit, window, "SearchLine");
    CHILD(list, QListWidget, window, "TypeList");
    QCOMPARE(list->count(), TypeIndex::types().size());
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(window->findChildren<QWidget *>(MarkingName).isEmpty());

    // a number not in the catalogue: the window says so, and offers the types it begins as
    // neighbours, none of them chosen
    typeText(line, QStringLiteral("310"));
    QCOMPARE(listed(list), QStringList({"КТ 3102", "КТ 3107"}));
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(notes(window), QStringList({"310 в справочнике нет.", "Похожие:", "КТ 3102", "КТ 3107"}));
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("Heading")));
    QTest::keyClick(line, Qt::Key_Return);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), 0);
    CHILD(heading, QLabel, window, "Heading");
    QCOMPARE(heading->text(), QStringLiteral("КТ 3102"));
    QCOMPARE(notes(window).mid(0, 2), QStringList({"310 в справочнике нет.", "Похожие:"}));
    QTest::keyClick(list, Qt::Key_Tab);
    QWidget *marking = QApplication::focusWidget();
    QCOMPARE(marking->objectName(), markingObjectName({optionName(Catalogue::codePage, 1, "КТ 3102")}));
    // Tab goes on to the next marking, past the button, which Enter on the marking stands for
    QTest::keyClick(marking, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("Marking:")));
    QVERIFY(QApplication::focusWidget() != marking);

    // the whole number: the type is chosen as it is typed
    line->clear();
    typeText(line, QStringLiteral("3102"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Heading"))->text(), QStringLiteral("КТ 3102"));

    line->clear();
    typeText(line, QStringLiteral("КТ999"));
    QCOMPARE(list->count(), 0);
    QCOMPARE(notes(window), QStringList({"КТ 999 в справочнике нет."}));
}

// The search's lines stand first, each a label of its own, above the markings.
void tst_SearchWindow::shouldSayWhatTheSearchLeftOut()
{
    SearchWindow *window = search(QStringLiteral("КТ3102ЕМ"));
    QVERIFY(window);
    CHILD(list, QListWidget, window, "TypeList");
    // The unused last letter does not stop the match: the type is found and chosen, and the note
    // only tells what was left out.
    QCOMPARE(list->currentRow(), 0);
    const QStringList lines = notes(window);
    QCOMPARE(lines.first(), QStringLiteral("«М» при поиске не учтено."));
    CHILD(heading, QLabel, window, "Heading");
    QVERIFY(heading->y() > window->findChild<QLabel *>(QStringLiteral("Note"))->y());
}

void tst_SearchWindow::shouldNameEveryPartLeftOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("type"); // the one chosen, none where only neighbours are offered
    QTest::addColumn<QStringList>("markings");
    QTest::addColumn<QStringList>("notes");

    const QString notOnFourDots = QStringLiteral("Нет маркировки на странице «Цветовая (4 точки)».");
    const QStringList kt3102 {markingObjectName({optionName(Catalogue::codePage, 1, "КТ 3102")}),
                              markingObjectName({optionName(Catalogue::twoDotPage, 1, "КТ 3102")}),
                              markingObjectName({optionName(Catalogue::nonStandardPage1, 0, 13)}),
                              markingObjectName({optionName(Catalogue::nonStandardPage2, 0, 15)})};
    QTest::newRow("a second type: no group, and named")
        << "КТ3102 КТ3107"
        << "КТ 3102" << kt3102 << QStringList {"«КТ3107» при поиске не учтено.", notOnFourDots};
    QTest::newRow("a second type after the group")
        << "КТ3102Г КТ3107"
        << "КТ 3102"
        << QStringList {markingObjectName(
                            {optionName(Catalogue::codePage, 1, "КТ 3102"), optionName(Catalogue::codePage, 2, "Г")}),
                        markingObjectName({optionName(Catalogue::twoDotPage, 1, "КТ 3102"),
                                           optionName(Catalogue::twoDotPage, 2, "Г")}),
                        markingObjectName({optionName(Catalogue::nonStandardPage1, 0, 13)}),
                        markingObjectName({optionName(Catalogue::nonStandardPage2, 0, 15)})}
        << QStringList {"«КТ3107» при поиске не учтено.", notOnFourDots};
    QTest::newRow("digits after the group of a family not in the catalogue")
        << "КТ315Б999"
        << "" << QStringList()
        << QStringList {"КТ 315 в справочнике нет.", "«999» при поиске не учтено.", "Похожие:", "КТ 3157"};
    QTest::newRow("a second type after the group of a family not in the catalogue")
        << "КТ315Б 2Т3102"
        << "" << QStringList()
        << QStringList {"КТ 315 в справочнике нет.", "«2Т3102» при поиске не учтено.", "Похожие:", "КТ 3157"};
}

// What the window shows for a line it does not take all of: the type it chose, the markings
// with the group it read, and the notes, each part it left out named.
void tst_SearchWindow::shouldNameEveryPartLeftOut()
{
    QFETCH(QString, typed);
    SearchWindow *window = search(typed);
    QVERIFY(window);
    const auto *heading = window->findChild<QLabel *>(QStringLiteral("Heading"));
    QTEST(heading ? heading->text() : QString(), "type");
    QTEST(objectNames(window->findChildren<QWidget *>(MarkingName)), "markings");
    QTEST(notes(window), "notes");
}

// A page of emoji pasted into the line is cut to a line's length before it is searched, so the
// window answers at once, and no character is cut in two.
void tst_SearchWindow::shouldCutAHugePasteAtOnce()
{
    SearchWindow *window = search(QStringLiteral("КТ3102Е"));
    QVERIFY(window);
    CHILD(line, QLineEdit, window, "SearchLine");
    QApplication::clipboard()->setText(QStringLiteral("\U0001F600").repeated(32767 / 2));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    const QString cut = line->text();
    QVERIFY2(cut.size() <= 64, qPrintable(QString::number(cut.size())));
    QVERIFY(cut.startsWith(QStringLiteral("КТ3102Е\U0001F600")));
    QVERIFY2(!cut.back().isSurrogate() || cut.back().isLowSurrogate(), "a character cut in two");
    QCOMPARE(
        notes(window).mid(0, 2),
        QStringList({"Строка обрезана до 64 знаков.", u'«' + cut.mid(7) + QStringLiteral("» при поиске не учтено.")}));
}

void tst_SearchWindow::shouldSayTheLineWasCut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted"); // after what is typed
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("leading"); // the notes first in the window
    QTest::addColumn<bool>("byScreenReader"); // pasted through the line's accessible interface

    const QString cut = QStringLiteral("Строка обрезана до 64 знаков.");
    // the 64 characters kept are four of these and "КТ3102 К": all after the first type is a
    // second one
    const QStringList twoTypes {cut,
                                QStringLiteral("«КТ3107") + QStringLiteral("КТ3102КТ3107").repeated(3)
                                    + QStringLiteral("КТ3102К» при поиске не учтено.")};
    const QStringList letters {cut, u'«' + QString(57, u'М') + QStringLiteral("» при поиске не учтено.")};
    QTest::newRow("a megabyte of two types")
        << "" << QStringLiteral("КТ3102 КТ3107 ").repeated(40000) << "КТ 3102" << twoTypes << false;
    QTest::newRow("a megabyte of two types from a screen reader")
        << "" << QStringLiteral("КТ3102 КТ3107 ").repeated(40000) << "КТ 3102" << twoTypes << true;
    QTest::newRow("a megabyte of letters after the group")
        << "КТ3102Е" << QString(500000, u'М') << "КТ 3102" << letters << false;
    QTest::newRow("a key at a full line") << "КТ3102Е" + QString(58, u'М') << ""
                                          << "КТ 3102" << letters << false;
    QTest::newRow("a screen reader's letter at a full line") << "КТ3102Е" + QString(57, u'М') << "ММ"
                                                             << "КТ 3102" << letters << true;
}

// A line cut at its length says so, with what of the part kept the search left out, for as long
// as it stays as the cut left it: Backspace takes the note away.
void tst_SearchWindow::shouldSayTheLineWasCut()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QStringList, leading);
    SearchWindow *window = search(typed);
    QVERIFY(window);
    CHILD(line, QLineEdit, window, "SearchLine");
    QFETCH(bool, byScreenReader);
    if (byScreenReader) {
        QAccessibleEditableTextInterface *editable
            = QAccessible::queryAccessibleInterface(line)->editableTextInterface();
        QVERIFY(editable);
        editable->insertText(line->cursorPosition(), pasted);
    } else {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(line->text().size(), 64);
    CHILD(heading, QLabel, window, "Heading");
    QTEST(heading->text(), "type");
    QCOMPARE(notes(window).mid(0, leading.size()), leading);

    QTest::keyClick(line, Qt::Key_Backspace);
    QVERIFY(!notes(window).contains(leading.first()));
    QVERIFY(notes(window).first().endsWith(QStringLiteral("» при поиске не учтено.")));
}

void tst_SearchWindow::shouldShowEveryMarkingPageByPage()
{
    SearchWindow *window = search(QStringLiteral("3107"));
    QVERIFY(window);
    QStringList frames;
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        frames.append(frame->title());
    QCOMPARE(frames, QStringList({"Кодовая", "Цветовая (4 точки)", "Нестандартная 1"}));
    QCOMPARE(objectNames(window->findChildren<QWidget *>(MarkingName)),
             QStringList({markingObjectName({optionName(Catalogue::codePage, 1, "КТ 3107")}),
                          markingObjectName({optionName(Catalogue::fourDotPage, 1, "КТ 3107")}),
                          markingObjectName({optionName(Catalogue::nonStandardPage1, 0, 14)}),
                          markingObjectName({optionName(Catalogue::nonStandardPage1, 0, 15)})}));
    CHILD(note, QLabel, window, "Note");
    QCOMPARE(note->text(), QStringLiteral("Нет маркировки на страницах «Цветовая (2 точки)», «Нестандартная 2»."));
    // a screen reader is told where the markings are
    QCOMPARE(note->accessibleName(),
             QStringLiteral("Маркировки на страницах «Кодовая», «Цветовая (4 точки)», «Нестандартная 1»."));
}

void tst_SearchWindow::shouldDrawMarkingsAsTheirPagesDo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marking");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QImage>("expected");

    // row 11 of the strip, 16 pixels a row
    QTest::newRow("symbol as in the strip")
        << "КТ3107" << markingObjectName({optionName(Catalogue::codePage, 1, "КТ 3107")}) << "Symbol"
        << renderPicture(Pictures::symbolStrip).copy(0, 160, 56, 16);
    QTest::newRow("the strip's wide row")
        << "КТ209" << markingObjectName({optionName(Catalogue::codePage, 1, "КТ 209")}) << "Symbol"
        << renderPicture(Pictures::symbolStrip).copy(0, 32, 56, 16);
    QTest::newRow("colour swatch") << "3107" << markingObjectName({optionName(Catalogue::fourDotPage, 1, "КТ 3107")})
                                   << "Swatch" << swatch(qRgb(0x42, 0xAA, 0xFF));
    QTest::newRow("white swatch keeps its edge")
        << "645" << markingObjectName({optionName(Catalogue::fourDotPage, 1, "КТ 645")}) << "Swatch"
        << swatch(qRgb(0xFF, 0xFF, 0xFF));
    QTest::newRow("body at natural size")
        << "3107" << markingObjectName({optionName(Catalogue::nonStandardPage1, 0, 14)}) << "Body"
        << renderPicture(Pictures::nonStandard1[14]);
    QTest::newRow("turned body") << "КТ382" << markingObjectName({optionName(Catalogue::nonStandardPage2, 0, 6)})
                                 << "Body" << renderPicture(Pictures::nonStandard2[6]);
}

void tst_SearchWindow::shouldDrawMarkingsAsTheirPagesDo()
{
    QFETCH(QString, typed);
    QFETCH(QString, marking);
    QFETCH(QString, part);
    QFETCH(QImage, expected);
    SearchWindow *window = search(typed);
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(marking);
    QVERIFY2(view, qPrintable(marking));
    auto *picture = view->findChild<QWidget *>(part);
    QVERIFY2(picture, qPrintable(part));
    // QImage compares sizes first, so a picture drawn scaled fails here even when it looks alike.
    QCOMPARE(pixels(picture), expected.convertToFormat(QImage::Format_RGB32));
}

// The names are listed in the order the markings stand in the window, and the comparison is of
// whole lists: a marking too many, one missing or two exchanged all fail.
void tst_SearchWindow::shouldNameMarkingsForScreenReaders_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("КТ3107") << "КТ3107"
                            << QStringList {"Кодовая: символ — широкий плоский треугольник вершиной вниз; КТ 3107",
                                            "Цветовая (4 точки): цвет точки на лицевой стороне — голубой; КТ 3107",
                                            "Нестандартная 1: маркировка 15: белый верх корпуса; КТ3107",
                                            "Нестандартная 1: маркировка 16: шестнадцать белых точек, сверху две "
                                            "белые точки; КТ3107"};
    // A group in the search narrows the markings but keeps those that show no group: marking 14 of
    // "Нестандартная 1" is named with plain КТ3102 and still belongs to the answer for КТ3102Г.
    QTest::newRow("with the group") << "КТ3102Г"
                                    << QStringList {"Кодовая: символ — прямоугольный треугольник, прямой угол слева "
                                                    "вверху; группа — Г; КТ 3102Г",
                                                    "Цветовая (2 точки): цвет точки на лицевой стороне — "
                                                    "тёмно-зелёный; цвет метки группы — голубой; КТ 3102Г",
                                                    "Нестандартная 1: маркировка 14: сверху большое зелёное пятно; "
                                                    "КТ3102",
                                                    "Нестандартная 2: маркировка 16: уголок слева вверху и знак «Г»; "
                                                    "КТ3102Г"};
}

// The search line, the list and every marking have names, a marking's telling its page, what
// stands on the body and the type; a marking is one item to screen readers, not a window, with
// no parts and no named frame that would say it again, and pressed as its "Показать" is clicked.
void tst_SearchWindow::shouldNameMarkingsForScreenReaders()
{
    QFETCH(QString, typed);
    SearchWindow *window = search(typed);
    QVERIFY(window);
    CHILD(line, QLineEdit, window, "SearchLine");
    CHILD(list, QListWidget, window, "TypeList");
    QCOMPARE(accessibleText(line, QAccessible::Name), QStringLiteral("Тип для поиска"));
    QCOMPARE(accessibleText(list, QAccessible::Name), QStringLiteral("Найденные типы"));

    QStringList names;
    for (QWidget *view : window->findChildren<QWidget *>(MarkingName)) {
        names.append(accessibleText(view, QAccessible::Name));
        QAccessibleInterface *marking = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(marking->role(), QAccessible::ListItem);
        QCOMPARE(marking->childCount(), 0);
        // its page's frame says nothing besides: the marking's name begins with the page
        QCOMPARE(marking->parent()->text(QAccessible::Name), QString());
        QVERIFY(marking->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QTEST(names, "names");
}

void tst_SearchWindow::shouldShowMarkingOnItsPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("options"); // that the marking checks
    QTest::addColumn<QString>("how"); // "Показать", Enter, a double-click or a screen reader's press
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("filled"); // "Label7=КТ 3102"; every other slot stays empty

    QTest::newRow("Кодовая, with the group")
        << "КТ3102Г" << optionNames(Catalogue::codePage, {"КТ 3102", "Г"}) << "Показать"
        << "TabSheet1" << QStringList {"Label7=КТ 3102", "Label8=Г"};
    QTest::newRow("Цветовая (4 точки)") << "3107" << QStringList({optionName(Catalogue::fourDotPage, 1, "КТ 3107")})
                                        << "Enter"
                                        << "TabSheet2" << QStringList {"Label3=КТ 3107"};
    QTest::newRow("Цветовая (2 точки), Л(И)")
        << "339и" << optionNames(Catalogue::twoDotPage, {"КТ 339", "Л(И)"}) << "double-click"
        << "TabSheet3" << QStringList {"Label1=КТ 339", "Label2=Л(И)"};
    QTest::newRow("Нестандартная 1, pressed by a screen reader")
        << "kt3126a" << QStringList({optionName(Catalogue::nonStandardPage1, 0, 11)}) << "press"
        << "TabSheet4" << QStringList {"Label12=КТ3126А"};
    QTest::newRow("Нестандартная 2") << "КТ 209 В" << QStringList({optionName(Catalogue::nonStandardPage2, 0, 12)})
                                     << "Enter"
                                     << "TabSheet5" << QStringList {"Label13=КТ209В"};
}

void tst_SearchWindow::shouldShowMarkingOnItsPage()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, options);
    QFETCH(QString, how);
    QFETCH(QString, page);
    QFETCH(QStringList, filled);
    SelectionChecker checker(&m_windows->mainWindow, Catalogue::pages());
    SearchWindow *window = search(typed);
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(markingObjectName(options));
    QVERIFY2(view, qPrintable(markingObjectName(options)));

    if (how == u"Показать") {
        CHILD(button, QPushButton, view, "Show");
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (how == u"Enter") {
        // from the search line to the list, then Tab from marking to marking
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        for (int steps = 0; QApplication::focusWidget() != view && steps < 20; ++steps)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Return);
    } else if (how == u"press") {
        QAccessible::queryAccessibleInterface(view)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    } else {
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }

    MainWindow &form = m_windows->mainWindow;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    CHILD(pages, QTabWidget, &form, "PageControl1");
    QCOMPARE(pages->currentWidget()->objectName(), page);
    QCOMPARE(QApplication::focusWidget()->objectName(), options.first());
    for (const QRadioButton *option : form.findChildren<QRadioButton *>())
        QVERIFY2(option->isChecked() == options.contains(option->objectName()), qPrintable(option->objectName()));
    QStringList shown;
    for (const MarkingPage *table : Catalogue::pages()) {
        for (const ResultSlot &slot : table->results) {
            CHILD(widget, QWidget, &form, slot.name);
            if (!slotText(widget).isEmpty())
                shown.append(widget->objectName() + u'=' + slotText(widget));
        }
    }
    QCOMPARE(shown, filled);
    const QStringList faults = checker.check();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_SearchWindow::shouldOpenOnTheTypeOfAFilledSlot_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("type"); // the one type the search window finds

    QTest::newRow("Кодовая") << "TabSheet1" << optionName(Catalogue::codePage, 1, "КТ 3102") << "Label7"
                             << "КТ 3102";
    QTest::newRow("Цветовая (4 точки)") << "TabSheet2" << optionName(Catalogue::fourDotPage, 1, "КТ 3107") << "Label3"
                                        << "КТ 3107";
    QTest::newRow("Цветовая (2 точки), a label")
        << "TabSheet3" << optionName(Catalogue::twoDotPage, 1, "КП 364") << "Label1"
        << "КП 364";
    QTest::newRow("Нестандартная 1") << "TabSheet4" << optionName(Catalogue::nonStandardPage1, 0, 11) << "Label12"
                                     << "КТ 3126";
    QTest::newRow("Нестандартная 2") << "TabSheet5" << optionName(Catalogue::nonStandardPage2, 0, 15) << "Label13"
                                     << "КТ 3102";
}

// "Найти другие маркировки", the last item of a filled type slot's context menu, chosen with
// the keyboard: the search window opens on what the slot shows, and finds that one type.
void tst_SearchWindow::shouldOpenOnTheTypeOfAFilledSlot()
{
    QFETCH(QString, page);
    QFETCH(QString, option);
    QFETCH(QString, slot);
    QWidget *sheet = showPage(&m_windows->mainWindow, qPrintable(page));
    QVERIFY(sheet);
    CHILD(button, QRadioButton, sheet, qPrintable(option));
    clickOption(button);
    CHILD(typeSlot, QWidget, sheet, qPrintable(slot));
    const QString shown = slotText(typeSlot);

    QStringList items;
    QVERIFY(withContextMenu(typeSlot, [&items](QMenu *menu) {
        items = texts(menu);
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    }));
    QCOMPARE(items.last(), QStringLiteral("Найти другие маркировки"));

    QCOMPARE(searchWindows().size(), 1);
    SearchWindow *window = searchWindows().first();
    QVERIFY(QTest::qWaitForWindowActive(window));
    CHILD(line, QLineEdit, window, "SearchLine");
    QCOMPARE(line->text(), shown);
    CHILD(list, QListWidget, window, "TypeList");
    QTEST(listed(list).join(u", "), "type");
    QCOMPARE(list->currentRow(), 0);
}

// An empty type slot keeps only its copying items; other slots get no search item.
void tst_SearchWindow::shouldOfferNoSearchFromAnEmptySlot()
{
    QWidget *sheet = showPage(&m_windows->mainWindow, "TabSheet1");
    QVERIFY(sheet);
    CHILD(typeSlot, QWidget, sheet, "Label7");
    QStringList items;
    QVERIFY(withContextMenu(typeSlot, [&items](QMenu *menu) { items = texts(menu); }));
    QVERIFY(!items.isEmpty());
    QVERIFY(!items.contains(QStringLiteral("Найти другие маркировки")));

    CHILD(option, QRadioButton, sheet, optionName(Catalogue::codePage, 2, "Г"));
    clickOption(option);
    CHILD(groupSlot, QWidget, sheet, "Label8");
    QVERIFY(withContextMenu(groupSlot, [&items](QMenu *menu) { items = texts(menu); }));
    QVERIFY(!items.contains(QStringLiteral("Найти другие маркировки")));

    QWidget *twoDot = showPage(&m_windows->mainWindow, "TabSheet3");
    QVERIFY(twoDot);
    CHILD(label, QWidget, twoDot, "Label1");
    QVERIFY(withContextMenu(label, [&items](QMenu *menu) { items = texts(menu); }));
    QVERIFY(!items.contains(QStringLiteral("Найти другие маркировки")));
    QVERIFY(searchWindows().isEmpty());
}

// The class is declared in this source file and uses Q_OBJECT, so its generated moc code has to be
// included here, after the class is complete.
MORVANE_TEST_MAIN(tst_SearchWindow)
#include "tst_searchwindow.moc"
