// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: caption, size, placement, menu, start state, and that every
// caption, tab and page fits; the keys that end the program and turn the pages.
#include "catalogue.h"
#include "programinfo.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldOpenCentredAtFixedClientSize();
    void shouldStartWithFirstPageAndNothingChosen();
    void shouldHaveMenuWithItsShortcuts();
    void shouldGiveExitButtonAltYeruMnemonic();
    void exitKeysShouldEndTheProgram_data();
    void exitKeysShouldEndTheProgram();
    void controlKeysShouldTurnPagesWhereverTheFocusIs_data();
    void controlKeysShouldTurnPagesWhereverTheFocusIs();
    void shouldRunLeftToRight();
    void shouldShowAllTabsWithoutScrolling();
    void shouldFitEveryCaption();
    void shouldFitEveryPageInItsClientArea();
    void shouldFitEveryResultInItsSlot();
    void shouldHoldEveryOptionInsideItsFrame();
    void shouldNameEveryObjectOnce_data();
    void shouldNameEveryObjectOnce();
    void f10RightReturnShouldOpenAbout();
    void turningBackShouldEnterTheGroupUsedLast();

private:
    // Set in init() and emptied in cleanup(), so the test functions can use it without a null
    // check.
    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_MainWindow::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->mainWindow));
}

void tst_MainWindow::cleanup()
{
    m_windows.reset();
}

void tst_MainWindow::shouldOpenCentredAtFixedClientSize()
{
    MainWindow &form = m_windows->mainWindow;
    QCOMPARE(form.windowTitle(), QStringLiteral("Morvane v%1").arg(QLatin1StringView(ProgramInfo::Version)));
    QCOMPARE(form.centralWidget()->size(), QSize(520, 430));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void tst_MainWindow::shouldStartWithFirstPageAndNothingChosen()
{
    CHILD(pages, QTabWidget, &m_windows->mainWindow, "PageControl1");
    QCOMPARE(pages->count(), int(Catalogue::pages().size()));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(pages->tabText(0), QStringLiteral("Кодовая"));

    for (const QRadioButton *button : m_windows->mainWindow.findChildren<QRadioButton *>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    for (const MarkingPage *page : Catalogue::pages()) {
        for (const ResultSlot &slot : page->results) {
            CHILD(widget, QWidget, &m_windows->mainWindow, slot.name);
            QVERIFY2(slotText(widget).isEmpty(), slot.name);
        }
    }
}

// "Найти тип…" (Ctrl+F), "Очистить страницу" (Esc), "Вернуть страницу" (Ctrl+Z), "Копировать
// результат" (Ctrl+C), "Прочитать результат" (Ctrl+R) and "Печать таблицы…" (Ctrl+P) have
// shortcuts, written in their texts too, where a screen reader reads them; a separator stands
// between them and "Выход". The menu bar's "Программа", "О программе" and "Автор" take Alt and
// their first letters, as Windows programs' menus do, which Windows underlines once Alt is
// pressed.
void tst_MainWindow::shouldHaveMenuWithItsShortcuts()
{
    CHILD(bar, QMenuBar, &m_windows->mainWindow, "MainMenu1");
    const QList<QAction *> items = bar->actions();
    QCOMPARE(items.size(), 3);

    CHILD(program, QMenu, bar, "Program1");
    QCOMPARE(items[0]->menu(), program);
    QCOMPARE(items[0]->text(), QStringLiteral("&Программа"));
    const QList<QAction *> commands = program->actions();
    QCOMPARE(commands.size(), 8);
    const struct {
        const char *name;
        const char *text;
        QKeySequence key;
    } expected[] = {
        {"FindType", "Найти тип…\tCtrl+F", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"ClearPage", "Очистить страницу\tEsc", QKeySequence(Qt::Key_Escape)},
        {"RestorePage", "Вернуть страницу\tCtrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"CopyPageResult", "Копировать результат\tCtrl+C", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"ReadResult", "Прочитать результат\tCtrl+R", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"PrintChart", "Печать таблицы…\tCtrl+P", QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (int i = 0; i < int(std::size(expected)); ++i) {
        QCOMPARE(commands[i]->objectName(), QString::fromUtf8(expected[i].name));
        QCOMPARE(commands[i]->text(), QString::fromUtf8(expected[i].text));
        QCOMPARE(commands[i]->shortcut(), expected[i].key);
    }
    QVERIFY(commands[6]->isSeparator());
    QCOMPARE(commands[7]->objectName(), QStringLiteral("N6"));
    QCOMPARE(commands[7]->text(), QStringLiteral("Выход"));

    QCOMPARE(items[1]->objectName(), QStringLiteral("N2"));
    QCOMPARE(items[1]->text(), QStringLiteral("&О программе"));
    QCOMPARE(items[2]->objectName(), QStringLiteral("N3"));
    QCOMPARE(items[2]->text(), QStringLiteral("&Автор"));
    const QList<QAction *> directCommands {
        commands[0], commands[1], commands[2], commands[3], commands[4], commands[5], commands[7]};
    for (QAction *item : directCommands + QList<QAction *> {items[1], items[2]})
        QVERIFY(!item->menu());
    for (QAction *item : directCommands)
        QVERIFY(QKeySequence::mnemonic(item->text()).isEmpty());
    // the keys, by what they do: Alt+П opens "Программа"
    QCOMPARE(QKeySequence::mnemonic(items[1]->text()), QKeySequence(Qt::ALT | Qt::Key(u'О')));
    QCOMPARE(QKeySequence::mnemonic(items[2]->text()), QKeySequence(Qt::ALT | Qt::Key(u'А')));
    m_windows->mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
    QTest::sendKeyEvent(QTest::Click, &m_windows->mainWindow, Qt::Key(u'П'), QStringLiteral("п"), Qt::AltModifier);
    QTRY_VERIFY(program->isVisible());
    program->hide();
    for (QAction *item : {items[1], items[2], commands[7]})
        QVERIFY(item->shortcut().isEmpty());
}

void tst_MainWindow::shouldGiveExitButtonAltYeruMnemonic()
{
    CHILD(exit, QPushButton, &m_windows->mainWindow, "Button2");
    QCOMPARE(exit->text(), QStringLiteral("В&ыход"));
    QCOMPARE(exit->geometry(), QRect(224, 400, 75, 25));
    QCOMPARE(QKeySequence::mnemonic(exit->text()), QKeySequence(Qt::ALT | Qt::Key(u'Ы')));
}

// Whatever -reverse or the locale asks (ctest runs this suite with -reverse as well): the menu
// and the tabs read from the left, as the pages placed by pixels do.
void tst_MainWindow::shouldRunLeftToRight()
{
    QVERIFY(m_windows->mainWindow.isLeftToRight());
    CHILD(bar, QMenuBar, &m_windows->mainWindow, "MainMenu1");
    const QList<QAction *> items = bar->actions();
    QVERIFY(bar->actionGeometry(items[0]).left() < bar->actionGeometry(items[1]).left());
    CHILD(pages, QTabWidget, &m_windows->mainWindow, "PageControl1");
    QCOMPARE(pages->tabBar()->tabRect(0).left(), 0);
    QVERIFY(pages->tabBar()->tabRect(0).left() < pages->tabBar()->tabRect(1).left());
}

void tst_MainWindow::exitKeysShouldEndTheProgram_data()
{
    // The key code and the text it types are separate columns, because a real key event carries
    // both and a Cyrillic letter has no named Qt::Key constant.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Alt+Ы") << Qt::Key(u'Ы') << QStringLiteral("ы");
    // the same key while a Latin layout is active
    QTest::newRow("Alt+S") << Qt::Key_S << QStringLiteral("s");
}

// As clicking "В&ыход": the event loop ends with status 0.
void tst_MainWindow::exitKeysShouldEndTheProgram()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QVERIFY(showPage(&m_windows->mainWindow, "TabSheet1"));
    QTimer::singleShot(0, &m_windows->mainWindow, [this, key, text] {
        QTest::sendKeyEvent(QTest::Click, &m_windows->mainWindow, key, text, Qt::AltModifier);
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
}

namespace {

// Every check mark and every slot text of the window, by name (showing a page reorders the children).
QMap<QString, QString> choices(const QWidget *window)
{
    QMap<QString, QString> state;
    for (const QRadioButton *option : window->findChildren<QRadioButton *>())
        state.insert(option->objectName(), option->isChecked() ? QStringLiteral("on") : QString());
    // The slots of all pages are read, not just those of the visible one, so a change on a hidden
    // page is noticed too.
    for (const MarkingPage *page : Catalogue::pages()) {
        for (const ResultSlot &slot : page->results)
            state.insert(QString::fromUtf8(slot.name), slotText(child<QWidget>(window, slot.name)));
    }
    return state;
}

} // namespace

void tst_MainWindow::controlKeysShouldTurnPagesWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("choose"); // an option to click first, or none
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("turnedTo");
    const QKeyCombination next = Qt::ControlModifier | Qt::Key_Tab;
    // a keyboard sends Shift+Tab as Backtab
    const QKeyCombination previous = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backtab;
    const QKeyCombination pageDown = Qt::ControlModifier | Qt::Key_PageDown;
    const QKeyCombination pageUp = Qt::ControlModifier | Qt::Key_PageUp;
    QTest::newRow("Ctrl+Tab on the exit button")
        << QStringLiteral("TabSheet1") << QString() << QStringLiteral("Button2") << next << 1;
    QTest::newRow("Ctrl+Shift+Tab on the exit button, round to the last")
        << QStringLiteral("TabSheet1") << QString() << QStringLiteral("Button2") << previous << 4;
    QTest::newRow("Ctrl+PgDown on the exit button")
        << QStringLiteral("TabSheet2") << QString() << QStringLiteral("Button2") << pageDown << 2;
    QTest::newRow("Ctrl+PgUp on the exit button")
        << QStringLiteral("TabSheet2") << QString() << QStringLiteral("Button2") << pageUp << 0;
    QTest::newRow("Ctrl+Tab on the tabs")
        << QStringLiteral("TabSheet3") << QString() << QStringLiteral("PageControl1") << next << 3;
    QTest::newRow("Ctrl+Tab on a chosen option")
        << QStringLiteral("TabSheet1") << optionName(Catalogue::codePage, 1, "КТ 3102")
        << optionName(Catalogue::codePage, 1, "КТ 3102") << next << 1;
    QTest::newRow("Ctrl+PgUp on an option")
        << QStringLiteral("TabSheet2") << QString() << optionName(Catalogue::fourDotPage, 2, "А") << pageUp << 0;
    QTest::newRow("Ctrl+PgDown on the last page, round to the first")
        << QStringLiteral("TabSheet5") << QString() << optionName(Catalogue::nonStandardPage2, 0, 0) << pageDown << 0;
    QTest::newRow("Ctrl+Shift+Tab on a slot that shows a type")
        << QStringLiteral("TabSheet4") << optionName(Catalogue::nonStandardPage1, 0, 0) << QStringLiteral("Label12")
        << previous << 2;
}

// The keys every tabbed program answers, from any control of the window; they change the page
// and nothing else.
void tst_MainWindow::controlKeysShouldTurnPagesWhereverTheFocusIs()
{
    QFETCH(QString, page);
    QFETCH(QString, choose);
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(int, turnedTo);
    QVERIFY(showPage(&m_windows->mainWindow, page));
    if (!choose.isEmpty()) {
        CHILD(option, QWidget, &m_windows->mainWindow, choose);
        clickOption(option);
    }
    CHILD(target, QWidget, &m_windows->mainWindow, focus);
    target->setFocus(Qt::OtherFocusReason);
    QVERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    const QMap<QString, QString> before = choices(&m_windows->mainWindow);

    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    CHILD(pages, QTabWidget, &m_windows->mainWindow, "PageControl1");
    QCOMPARE(pages->currentIndex(), turnedTo);
    QCOMPARE(choices(&m_windows->mainWindow), before);
}

void tst_MainWindow::shouldShowAllTabsWithoutScrolling()
{
    CHILD(pages, QTabWidget, &m_windows->mainWindow, "PageControl1");
    const QTabBar *bar = pages->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
        QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->tabText(i)) < tab.width(), qPrintable(bar->tabText(i)));
    }
    QVERIFY(bar->geometry().right() < pages->width());
    for (const QToolButton *scroll : bar->findChildren<QToolButton *>())
        QVERIFY(!scroll->isVisible());
}

// Each control's caption, measured in the font it is drawn with, against the room its style gives it.
void tst_MainWindow::shouldFitEveryCaption()
{
    for (QRadioButton *button : m_windows->mainWindow.findChildren<QRadioButton *>()) {
        if (button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(needed <= room.width() && room.right() < button->width(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                .arg(button->objectName(), button->text())
                                .arg(needed)
                                .arg(room.width())));
    }
    for (QGroupBox *frame : m_windows->mainWindow.findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label
            = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) <= label.width()
                     && label.right() < frame->width() - 2,
                 qPrintable(frame->objectName()));
    }
    CHILD(exit, QPushButton, &m_windows->mainWindow, "Button2");
    QVERIFY(exit->fontMetrics().horizontalAdvance(QStringLiteral("Выход")) + 8 <= exit->width());
}

void tst_MainWindow::shouldFitEveryPageInItsClientArea()
{
    CHILD(pages, QTabWidget, &m_windows->mainWindow, "PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *page = pages->widget(i);
        pages->setCurrentIndex(i);
        QVERIFY2(page->width() > 441 && page->height() > 321, qPrintable(page->objectName()));
        QVERIFY2(page->childrenRect().isNull() || page->rect().contains(page->childrenRect()),
                 qPrintable(page->objectName()));
    }
}

namespace {

// The width of a slot that no later sibling covers: a slot created after another lies on top.
int uncoveredWidth(const QWidget *slot)
{
    int width = slot->width();
    const QObjectList &siblings = slot->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(slot) + 1; i < siblings.size(); ++i) {
        // children() also holds objects that are not widgets, such as layouts; the cast gives null
        // for them.
        const auto *above = qobject_cast<const QWidget *>(siblings[i]);
        if (above && above->geometry().intersects(slot->geometry()) && above->x() > slot->x())
            width = qMin(width, above->x() - slot->x());
    }
    return width;
}

} // namespace

// Every result text of every page, written into its slot, shows whole: an edit slot's text fits
// without scrolling and ends before anything that covers the slot; a label slot grows, and
// must stay inside its panel.
void tst_MainWindow::shouldFitEveryResultInItsSlot()
{
    constexpr int EditMargin = 2; // QLineEdit's horizontal text margin on each side without a frame
    for (const MarkingPage *page : Catalogue::pages()) {
        for (const PositionGroup &group : page->groups) {
            CHILD(slot, QWidget, &m_windows->mainWindow, page->results[group.slot].name);
            for (const Option &option : group.options) {
                const QString result = QString::fromUtf8(option.result);
                const int needed = slot->fontMetrics().horizontalAdvance(result);
                const QString where = QStringLiteral("%1 \"%2\"").arg(slot->objectName(), result);
                if (qobject_cast<QLineEdit *>(slot)) {
                    QVERIFY2(needed + 2 * EditMargin <= slot->width(), qPrintable(where));
                    QVERIFY2(EditMargin + needed <= uncoveredWidth(slot), qPrintable(where));
                } else {
                    auto *label = qobject_cast<QLabel *>(slot);
                    QVERIFY(label);
                    label->setText(result);
                    label->adjustSize();
                    QVERIFY2(label->width() >= needed, qPrintable(where));
                    const QWidget *panel = child<QWidget>(&m_windows->mainWindow, page->panel);
                    QVERIFY(panel);
                    const QRect inPanel(label->mapTo(panel, QPoint()), label->size());
                    QVERIFY2(panel->rect().adjusted(2, 0, -2, -2).contains(inPanel), qPrintable(where));
                }
            }
        }
    }
}

// An option that its frame cuts is named with its page and frame: a frame's height is the
// original's, and an option added to its group may not fit in it.
void tst_MainWindow::shouldHoldEveryOptionInsideItsFrame()
{
    QStringList cut; // each as its name, its result, its page and its frame
    for (const MarkingPage *page : Catalogue::pages()) {
        CHILD(sheet, QWidget, &m_windows->mainWindow, page->name);
        for (const PositionGroup &group : page->groups) {
            if (!group.frame)
                continue;
            CHILD(frame, QGroupBox, sheet, group.frame);
            const QRect inside = insideOf(frame, sheet);
            for (int i = 0; i < int(group.options.size()); ++i) {
                CHILD(option, QWidget, sheet, optionName(group, i));
                const QRect onSheet(option->mapTo(sheet, QPoint()), option->size());
                if (!inside.contains(onSheet)) {
                    cut << QStringLiteral("%1 \"%2\" in %3 %4 \"%5\"")
                               .arg(option->objectName(),
                                    text(group.options[i].result),
                                    text(page->name),
                                    frame->objectName(),
                                    frame->title());
                }
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut by its frame: ") + cut.join(u", ")));
}

void tst_MainWindow::shouldNameEveryObjectOnce_data()
{
    QTest::addColumn<bool>("about");
    QTest::newRow("main window") << false;
    QTest::newRow("About window") << true;
}

// A control found by its name is the one meant: no two objects of a window share a name, as an
// option numbered on into a range another group uses would. Qt's own parts ("qt_…") aside.
void tst_MainWindow::shouldNameEveryObjectOnce()
{
    QFETCH(bool, about);
    QWidget *window = &m_windows->mainWindow;
    if (about) {
        QVERIFY(openAboutWindow(*m_windows));
        window = &m_windows->aboutWindow;
    }
    QMultiMap<QString, QObject *> named;
    named.insert(window->objectName(), window);
    for (QObject *object : window->findChildren<QObject *>()) {
        if (!object->objectName().isEmpty() && !object->objectName().startsWith(u"qt_"))
            named.insert(object->objectName(), object);
    }
    QStringList twice;
    for (const QString &name : named.uniqueKeys()) {
        if (named.count(name) > 1)
            twice << QStringLiteral("%1 (%2 times)").arg(name).arg(named.count(name));
    }
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("named more than once: ") + twice.join(u", ")));
}

// F10 opens "Программа"; Right goes on to "О программе" on the menu bar, which keeps the
// keyboard, and Return opens it.
void tst_MainWindow::f10RightReturnShouldOpenAbout()
{
    auto &window = m_windows->mainWindow;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(window.menuBar()->activeAction());
    QCOMPARE(window.menuBar()->activeAction()->objectName(), QStringLiteral("N2"));
    QCOMPARE(QApplication::focusWidget(), window.menuBar());
    QTest::keyClick(window.menuBar(), Qt::Key_Return);
    QTRY_VERIFY(m_windows->aboutWindow.isVisible());
}

// Ctrl+Tab back to a page used before lands on the group used there last, at its checked
// option, though the focus went on to a result field before the page was left.
void tst_MainWindow::turningBackShouldEnterTheGroupUsedLast()
{
    auto &window = m_windows->mainWindow;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const MarkingPage &page = Catalogue::codePage;
    QWidget *sheet = showPage(&window, page.name);
    QVERIFY(sheet);
    const PositionGroup &year = page.groups[2];
    auto *chosen = sheet->findChild<QRadioButton *>(optionName(year, 3));
    QVERIFY(chosen);
    clickOption(chosen);
    auto *slot = sheet->findChild<QWidget *>(QString::fromUtf8(page.results[year.slot].name));
    slot->setFocus();
    QTest::keyClick(slot, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() != sheet);

    // straight in: a screen reader says each control the focus passes on the way
    QWidgetList passed;
    auto watch = connect(qApp, &QApplication::focusChanged, this, [&passed](QWidget *, QWidget *now) {
        if (now)
            passed.append(now);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    disconnect(watch);
    QCOMPARE(QApplication::focusWidget(), chosen);
    QCOMPARE(passed, QWidgetList {chosen});
}

// The class is declared in a source file, so its moc output must be included after it, as the next
// line does.
MORVANE_TEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
