// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks go through the window system layer, as a person's do, so that a modal window blocks them.
#define QTEST_QPA_MOUSE_HANDLING

#include "testsupport.h"

#include "authornotice.h"
#include "catalogue.h"
#include "programinfo.h"
#include "programwindows.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The About text as it must read, byte for byte.
const char AboutText[] = "     Программа предназначена для радиолюбителей.\n"
                         "     Если Вы, при сборке очередной схемы, столкнулись с проблемой \n"
                         "определения типономинала транзисторов по их маркировке, то \n"
                         "данная программа призвана помочь Вам.\n"
                         "     Программа позволяет установить типономинал и дату выпуска для \n"
                         "транзисторов отечественного производства в корпусе КТ-26 (ТО-92) с \n"
                         "кодовой и цветовой (4-х или 2-х точечной) маркировками.\n"
                         "     Вы указываете программе какой символ или цвет находится в \n"
                         "определенном месте, а Вам выдается информация о радио элементе. \n"
                         "Все просто.\n"
                         "\n"
                         "     Данная программа тестировалась на операционных системах \n"
                         "Windows 98 и Windows Me. Работоспособность на других системах не \n"
                         "проверялась.";

// No position is given, so the press lands in the middle of the widget.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Every slot text of every page and every option's check mark, to see that nothing changed.
QStringList pageState(const MainWindow &mainWindow)
{
    // The entries come out in table order and then in widget order, so two snapshots of the same
    // window can be compared as whole lists. A difference in a single slot or option makes them
    // unequal.
    QStringList state;
    for (const MarkingPage *page : Catalogue::pages()) {
        const QWidget *sheet = mainWindow.findChild<QWidget *>(QString::fromUtf8(page->name));
        for (const ResultSlot &slot : page->results) {
            // A missing page or slot leaves a "no slot" entry under its name, so the failure shows
            // up in the list and no null pointer is followed.
            const QWidget *widget = sheet ? sheet->findChild<QWidget *>(QString::fromUtf8(slot.name)) : nullptr;
            state << (widget ? slotText(widget) : QStringLiteral("no slot ") + QString::fromUtf8(slot.name));
        }
    }
    // Options are gathered from the whole main window, whichever page is in front. A checked one
    // reads as its object name followed by " on", an unchecked one as the bare name.
    for (const QRadioButton *option : mainWindow.findChildren<QRadioButton *>())
        state << (option->objectName() + (option->isChecked() ? QStringLiteral(" on") : QString()));
    return state;
}

// Looks by title among the visible top-level windows, not by pointer, so a second About window
// created by mistake would turn up as an extra entry. A hidden window does not count.
QList<QWidget *> shownAboutWindows()
{
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("О прграмме"))
            shown << window;
    }
    return shown;
}

} // namespace

class tst_AboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldHoldTheAboutTextExactly();
    void shouldBeFixedCentredAndWithoutTitleBarButtons();
    void shouldOpenOneWindowWhenShownTwice();
    void shouldNameThePictureAndTheTextForScreenReaders();
    void okShouldHideAndKeepTheScrollPosition();
    void mainWindowShouldStayUsableWhileShown();
    void authorNoticeShouldBeModalAndChangeNothing();
    void closingTheMainWindowShouldEndTheProgramWhileShown();

private:
    // Owns both windows for the length of one test function. Pointers and references a test takes
    // from it, such as those CHILD declares, are invalid after cleanup().
    std::unique_ptr<ProgramWindows> m_windows;
};

// Qt Test calls this before every test function, so no test sees an option, scroll position or
// open window left by another.
void tst_AboutWindow::init()
{
    m_windows = std::make_unique<ProgramWindows>();
}

// Runs after a failed test function too, so windows still open then do not reach the next one.
void tst_AboutWindow::cleanup()
{
    m_windows.reset();
}

void tst_AboutWindow::shouldHoldTheAboutTextExactly()
{
    QVERIFY(openAboutWindow(*m_windows));
    CHILD(memo, QPlainTextEdit, &m_windows->aboutWindow, "Memo1");

    // Comparing UTF-8 bytes makes the trailing spaces before some line breaks count, as well as
    // the five leading ones.
    QCOMPARE(memo->toPlainText().toUtf8(), QByteArray(AboutText));
    // A block is a paragraph between line breaks: the 13 breaks in the text give 14 blocks.
    // Wrapping at the box's edge adds lines to a block but no blocks.
    QCOMPARE(memo->document()->blockCount(), 14);

    QVERIFY(memo->isReadOnly());
    // Tries real key presses as well as the flag: the text has to come through them unaltered.
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QCOMPARE(memo->toPlainText().toUtf8(), QByteArray(AboutText));

    QVERIFY(memo->verticalScrollBar()->isVisible());
    // A maximum above zero means the text is taller than the box, so there is something to scroll
    // to.
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    // long lines wrap at the box's edge instead of running past it
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    int wrapped = 0;
    // Each comparison adds 0 or 1, so this counts the paragraphs laid out on more than one line.
    // It needs the window shown first, as the line count comes from the finished layout.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        wrapped += block.layout()->lineCount() > 1;
    QVERIFY(wrapped > 0);

    // the box shows the button face, as the window around it does
    const QColor face = m_windows->aboutWindow.palette().color(QPalette::Button);
    const QImage viewport = memo->viewport()->grab().toImage();
    // Samples a point close to the right edge at half height; the window is then sampled 10 pixels
    // short of its 395 pixel width, and both must give the same colour.
    QCOMPARE(viewport.pixelColor(viewport.width() - 2, viewport.height() / 2), face);
    QCOMPARE(m_windows->aboutWindow.grab().toImage().pixelColor(385, 200), face);
}

void tst_AboutWindow::shouldBeFixedCentredAndWithoutTitleBarButtons()
{
    AboutWindow &aboutWindow = m_windows->aboutWindow;
    // Creating the windows must not show this one; it waits for the menu item.
    QVERIFY(!aboutWindow.isVisible());
    QVERIFY(openAboutWindow(*m_windows));

    QCOMPARE(aboutWindow.windowTitle(), QStringLiteral("О прграмме")); // the original's spelling, on purpose
    // This hint turns off the default title bar decorations, so that the absence of the button
    // flags below takes effect.
    QVERIFY(aboutWindow.windowFlags() & Qt::CustomizeWindowHint);
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint,
                                        Qt::WindowSystemMenuHint,
                                        Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint})
        QVERIFY(!(aboutWindow.windowFlags() & button));
    QCOMPARE(aboutWindow.windowModality(), Qt::NonModal);

    QCOMPARE(aboutWindow.size(), QSize(395, 403));
    // Equal minimum and maximum sizes leave the user no room to resize the window.
    QCOMPARE(aboutWindow.minimumSize(), aboutWindow.maximumSize());
    const QPoint offCentre = aboutWindow.geometry().center() - aboutWindow.screen()->availableGeometry().center();
    // One pixel is allowed for rounding. On an available width of 1920 from x = 0, the 395 wide
    // window leaves 1525 pixels, an odd number: with its left edge at 762 its centre is 959, the
    // same as the screen's, and at 763 it is 960, one off.
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

    for (const char *name : {"Image1", "Button1", "Memo1"}) {
        CHILD(control, QWidget, &aboutWindow, name);
        // geometry() is in the parent's coordinates, so this holds for controls placed directly in
        // the window.
        QVERIFY2(aboutWindow.rect().contains(control->geometry()), name);
    }
}

// The picture tells what it shows, the version and the web address; the text box what it holds.
void tst_AboutWindow::shouldNameThePictureAndTheTextForScreenReaders()
{
    QVERIFY(openAboutWindow(*m_windows));
    CHILD(image, QWidget, &m_windows->aboutWindow, "Image1");
    CHILD(memo, QPlainTextEdit, &m_windows->aboutWindow, "Memo1");
    QCOMPARE(accessibleText(image, QAccessible::Name),
             QString::fromLatin1(ProgramInfo::Title) + QStringLiteral(", ")
                 + QString::fromLatin1(ProgramInfo::WebAddress));
    QCOMPARE(accessibleText(memo, QAccessible::Name), QStringLiteral("О программе"));
}

void tst_AboutWindow::shouldOpenOneWindowWhenShownTwice()
{
    QVERIFY(openAboutWindow(*m_windows));
    // The second choice is made while the window is still open from the first.
    QVERIFY(clickMenu(m_windows->mainWindow, "N2"));
    // The list must hold this very window and nothing else, which rules out both a duplicate and a
    // replacement.
    QCOMPARE(shownAboutWindows(), QList<QWidget *> {&m_windows->aboutWindow});
    QVERIFY(m_windows->mainWindow.isVisible());
}

void tst_AboutWindow::okShouldHideAndKeepTheScrollPosition()
{
    QVERIFY(openAboutWindow(*m_windows));
    AboutWindow &aboutWindow = m_windows->aboutWindow;
    CHILD(memo, QPlainTextEdit, &aboutWindow, "Memo1");
    CHILD(ok, QPushButton, &aboutWindow, "Button1");
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QScrollBar *scroll = memo->verticalScrollBar();
    // Scrolling to the end gives a position that differs from the zero of a freshly built box, so
    // keeping it can be told from starting again.
    scroll->setValue(scroll->maximum());
    const int position = scroll->value();
    QVERIFY(position > 0);

    click(ok);
    // Retries for a while, since the click travels through the window system and its effect may
    // come later.
    QTRY_VERIFY(!aboutWindow.isVisible());
    QVERIFY(shownAboutWindows().isEmpty());

    QVERIFY(clickMenu(m_windows->mainWindow, "N2"));
    QVERIFY(QTest::qWaitForWindowExposed(&aboutWindow));
    // The value is read from the same memo as before, so the test also relies on the window being
    // hidden and not destroyed.
    QCOMPARE(memo->verticalScrollBar()->value(), position);
}

void tst_AboutWindow::mainWindowShouldStayUsableWhileShown()
{
    QVERIFY(openAboutWindow(*m_windows));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    CHILD(option, QRadioButton, &m_windows->mainWindow, optionName(Catalogue::codePage, 3, "X"));
    CHILD(yearSlot, QWidget, &m_windows->mainWindow, "Label9");

    // A modal About window would swallow this click, leaving the option unchecked and the year
    // slot without its result.
    click(option);
    QVERIFY(option->isChecked());
    QCOMPARE(slotText(yearSlot), QStringLiteral("1989"));
    QVERIFY(m_windows->aboutWindow.isVisible());
}

void tst_AboutWindow::authorNoticeShouldBeModalAndChangeNothing()
{
    MainWindow &mainWindow = m_windows->mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    CHILD(chosen, QRadioButton, &mainWindow, optionName(Catalogue::codePage, 1, "КТ 339"));
    CHILD(blocked, QRadioButton, &mainWindow, optionName(Catalogue::codePage, 3, "X"));
    // Makes a choice first, so that the snapshot holds a result and a checked option which the
    // notice could disturb.
    click(chosen);
    QVERIFY(chosen->isChecked());
    const QStringList before = pageState(mainWindow);

    // The notice runs its own event loop; this looks at it from inside that loop, tries the
    // main window, then presses OK.
    struct Seen {
        // The defaults for the title, icon, buttons, owner and role differ from what is expected,
        // so a field that was not filled in fails its check. The blocked click has no such default
        // and relies on `found` being checked first.
        bool found = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        QWidget *owner = nullptr;
        bool modal = false;
        bool blockedClickChecked = false;
        QString description;
        QAccessible::Role role = QAccessible::NoRole;
    } seen;
    // A std::function, so that the lambda can name itself when it has to be scheduled again. It
    // captures locals by reference, and they must outlive the timer that runs it.
    std::function<void()> inspect = [&] {
        auto *notice = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The notice may not be up yet when the timer fires; in that case look again in 10
        // milliseconds.
        if (!notice || !notice->isVisible()) {
            QTimer::singleShot(10, inspect);
            return;
        }
        seen.found = true;
        seen.title = notice->windowTitle();
        seen.text = notice->text();
        seen.icon = notice->icon();
        for (QAbstractButton *button : notice->buttons())
            seen.buttons << notice->standardButton(button);
        seen.owner = notice->parentWidget();
        seen.modal = notice->isModal();
        seen.description = notice->accessibleDescription();
        if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(notice))
            seen.role = told->role();
        // The outcome is stored and judged after the notice has closed. A QVERIFY failing here
        // would return from the lambda alone and leave the notice open, with its loop still
        // running.
        click(blocked);
        seen.blockedClickChecked = blocked->isChecked();
        // Without an OK button the notice is rejected instead, so that its loop ends and the
        // missing button is reported by the check below.
        if (QAbstractButton *ok = notice->button(QMessageBox::Ok))
            click(ok);
        else
            notice->reject();
    };
    // Queued before the menu click, because that click may not return until the notice has been
    // closed.
    QTimer::singleShot(0, inspect);
    QVERIFY(clickMenu(mainWindow, "N3"));

    QTRY_VERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("Авторские права"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton> {QMessageBox::Ok});
    QCOMPARE(seen.owner, &mainWindow);
    QVERIFY(seen.modal);
    QVERIFY2(!seen.blockedClickChecked, "the main window took a click while the notice was shown");
    QVERIFY(seen.text.contains(QStringLiteral("Morvane")));
    QVERIFY(seen.text.contains(QLatin1StringView(ProgramInfo::WebAddress)));
    // a screen reader reads it as a dialog that informs, its text as it reads on the screen
    QCOMPARE(seen.role, QAccessible::Dialog);
    QVERIFY2(seen.description.startsWith(QStringLiteral("Права на программу Morvane принадлежат её разработчикам. "))
                 && seen.description.endsWith(QLatin1StringView(ProgramInfo::WebAddress)),
             qPrintable(seen.description));

    // Pressing OK must have ended the modal state, and the options and slots must read as they did
    // before: the first option still on, the blocked one still off.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(pageState(mainWindow), before);
}

// The program's event loop ends when its last window closes; the About window must not count.
void tst_AboutWindow::closingTheMainWindowShouldEndTheProgramWhileShown()
{
    QVERIFY(openAboutWindow(*m_windows));
    // Queued, so the close happens once exec() is running and can end that loop.
    QTimer::singleShot(0, &m_windows->mainWindow, &QWidget::close);
    QTimer stuck;
    stuck.setSingleShot(true);
    // A watchdog: if the loop is still running after 10 seconds, it ends with code 1 and the
    // comparison fails, where the test would otherwise hang. A normal end gives 0.
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    QCOMPARE(QApplication::exec(), 0);
}

MORVANE_TEST_MAIN(tst_AboutWindow)
#include "tst_aboutwindow.moc"
