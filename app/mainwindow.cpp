// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "aboutwindow.h"
#include "announcement.h"
#include "authornotice.h"
#include "catalogue.h"
#include "chart.h"
#include "chartpdf.h"
#include "exitbuttonaccessible.h"
#include "normalstate.h"
#include "pagebuilder.h"
#include "placement.h"
#include "printpreview.h"
#include "programinfo.h"
#include "searchwindow.h"
#include "typeindex.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {
constexpr QSize ClientSize {520, 430};

// What a screen reader's "read status bar" reads: the page in front and its result, as Ctrl+R
// says them. The window has no status bar to show; a widget of one pixel behind the frame stands
// for one, and tells the result as it is asked, so nothing has to keep it up to date.
class ResultStatus : public QWidget
{
public:
    ResultStatus(std::function<QString()> summary, QWidget *parent)
        : QWidget(parent)
        , m_summary(std::move(summary))
    {
        setObjectName(QStringLiteral("ResultStatus"));
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
    }

    QString summary() const { return m_summary(); }

private:
    std::function<QString()> m_summary;
};

class ResultStatusAccessible : public QAccessibleWidget
{
public:
    explicit ResultStatusAccessible(ResultStatus *status)
        : QAccessibleWidget(status, QAccessible::StatusBar)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const ResultStatus *>(widget())->summary();
        return QAccessibleWidget::text(t);
    }
};

// Asked for as "QWidget": the status has no class name of its own.
QAccessibleInterface *resultStatusInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget")) {
        if (auto *status = dynamic_cast<ResultStatus *>(object))
            return new ResultStatusAccessible(status);
    }
    return nullptr;
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(ProgramInfo::Title));
    // a fixed-size window has nothing to maximise
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new QWidget(this);
    client->setFixedSize(ClientSize);
    setCentralWidget(client);

    // The exit button, made before the pages, comes next in the Tab order after the last control
    // of the page in front, as the order runs round.
    auto *exit = new QPushButton(QStringLiteral("В&ыход"), client);
    exit->setObjectName(QStringLiteral("Button2"));
    exit->setGeometry(224, 400, 75, 25);
    connect(exit, &QPushButton::clicked, this, &MainWindow::exitProgram);

    auto *frame = new QGroupBox(QStringLiteral("Маркировка"), client);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    frame->setGeometry(16, 0, 489, 385);
    exit->raise(); // after the frame for screen readers, as for the eye
    QAccessible::installFactory(resultStatusInterface);
    new ResultStatus([this] { return pageInFront(); }, client);

    m_pages = new QTabWidget(frame);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(8, 24, 473, 353);
    m_pages->setUsesScrollButtons(false);
    // every page at once: the five cost about a millisecond, well within the first frame
    for (const MarkingPage *page : Catalogue::pages()) {
        QWidget *sheet = buildPage(*page);
        if (const ResultSlot *slot = TypeIndex::typeSlot(*page))
            offerSearchFromTypeSlot(sheet->findChild<QWidget *>(QString::fromUtf8(slot->name)));
        m_pages->addTab(sheet, QString::fromUtf8(page->tab));
    }
    // the focus comes to the tabs as the window first becomes active, not to the exit button
    m_pages->setFocus();
    // every key of every window, to tell an Esc that backs out of another window or a menu
    QApplication::instance()->installEventFilter(this);

    createPageKeys(m_pages);
    createExitKeys(exit);
    createMenu();
    m_wholeSize = QSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    fitOnScreen();
    placeCentred(*this);
    // a screen that shrinks or changes while the program runs takes the windows back onto it
    onScreenChange(this, [this] {
        fitOnScreen();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
                keepOnScreen(*window);
        }
    });
}

MainWindow::~MainWindow() = default;

// Qt names the page control's hidden scroll buttons for screen readers as it makes them, which
// is before Qt's Russian texts are installed; they are named again once they are.
// Back in front after another window, as when the author notice closes, a screen reader names the
// window alone: the control that has the focus is told again once the activation is out.
void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QWidget *focus = focusWidget(); focus && isActiveWindow()) {
                    QAccessibleEvent focused(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                }
            },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::LanguageChange) {
        for (auto *scroll : m_pages->tabBar()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            const char *name
                = scroll->objectName() == QLatin1String("ScrollLeftButton") ? "Scroll Left" : "Scroll Right";
            scroll->setAccessibleName(QTabBar::tr(name));
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::fitOnScreen()
{
    const QRect area = clientArea(*this);
    auto *scroller = qobject_cast<QScrollArea *>(centralWidget());
    if (!scroller && (m_wholeSize.width() > area.width() || m_wholeSize.height() > area.height())) {
        scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("ClientScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidget(takeCentralWidget());
        setCentralWidget(scroller);
    }
    setFixedSize(scroller ? m_wholeSize.boundedTo(area.size()) : m_wholeSize);
}

// Ctrl+Tab and Ctrl+PgDown turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the one before,
// round at the ends, wherever the focus is in the window; the page control alone answers only
// Ctrl+Tab, and only while the focus is inside it.
void MainWindow::createPageKeys(QTabWidget *pages)
{
    const auto addTurn = [this, pages](const QList<QKeySequence> &keys, int step) {
        auto *turn = new QShortcut(this);
        turn->setKeys(keys);
        connect(turn, &QShortcut::activated, pages, [this, pages, step] {
            const bool inPage = pages->currentWidget()->isAncestorOf(QApplication::focusWidget());
            // the page hidden with the focus in it would pass the focus on to "Выход" first,
            // and a screen reader would say the button on the way
            if (inPage)
                QApplication::focusWidget()->clearFocus();
            pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
            if (inPage)
                enterLastGroup(pages->currentWidget());
            sayPage();
        });
    };
    addTurn({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    addTurn({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (qobject_cast<QRadioButton *>(now) && m_pages->currentWidget()->isAncestorOf(now))
            m_lastOptions.insert(m_pages->currentWidget(), now);
    });
}

// A page turned to from inside a page is entered at the group used last there, at its checked
// option or, cleared, at its first, or at the first group: Qt would go back to whatever had the
// focus, a result field too.
void MainWindow::enterLastGroup(QWidget *sheet)
{
    auto *option = qobject_cast<QRadioButton *>(m_lastOptions.value(sheet));
    if (!option)
        option = sheet->findChild<QRadioButton *>();
    if (!option)
        return;
    if (QButtonGroup *group = option->group())
        option = qobject_cast<QRadioButton *>(group->checkedButton() ? group->checkedButton() : group->button(0));
    option->setFocus(Qt::TabFocusReason);
}

// The exit button's mnemonic Alt+Ы, and Alt+S: the same key while a Latin layout is active. One
// shortcut holds both keys. While a Cyrillic layout is active Qt offers the key as Alt+S too, and
// two shortcuts matching one press would only move the focus to the button, as Qt does when a
// press is ambiguous; so the button gives up its own, and an ambiguous press counts as well.
void MainWindow::createExitKeys(QPushButton *exit)
{
    auto *keys = new QShortcut(this);
    keys->setKeys({QKeySequence::mnemonic(exit->text()), QKeySequence(Qt::ALT | Qt::Key_S)});
    exit->setShortcut({});
    describeExitButton(exit);
    connect(keys, &QShortcut::activated, exit, &QAbstractButton::animateClick);
    connect(keys, &QShortcut::activatedAmbiguously, exit, &QAbstractButton::animateClick);
}

namespace {
// Qt tells a screen reader a menu item's name and not its shortcut. The shortcut written after a
// tab in the item's text is shown as Qt shows a shortcut, and is read with the name.
void showShortcutInText(QAction *command)
{
    command->setText(command->text() + u'\t' + command->shortcut().toString(QKeySequence::NativeText));
}
} // namespace

void MainWindow::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *program = bar->addMenu(QStringLiteral("&Программа"));
    program->setObjectName(QStringLiteral("Program1"));
    // the page's own copy action answers Ctrl+Shift+C too
    const struct {
        const char *caption;
        const char *name;
        QKeySequence key;
        void (MainWindow::*run)();
    } commands[] = {
        {"Найти тип…", "FindType", QKeySequence(Qt::CTRL | Qt::Key_F), &MainWindow::showSearch},
        {"Очистить страницу", "ClearPage", QKeySequence(Qt::Key_Escape), &MainWindow::clearCurrentPage},
        {"Вернуть страницу", "RestorePage", QKeySequence::Undo, &MainWindow::restoreCurrentPage},
        {"Копировать результат", "CopyPageResult", QKeySequence::Copy, &MainWindow::copyCurrentResult},
        {"Прочитать результат", "ReadResult", QKeySequence(Qt::CTRL | Qt::Key_R), &MainWindow::sayPage},
        {"Печать таблицы…", "PrintChart", QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::previewChart},
    };
    for (const auto &command : commands) {
        QAction *action = program->addAction(QString::fromUtf8(command.caption));
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.key);
        connect(action, &QAction::triggered, this, command.run);
        showShortcutInText(action);
    }
    program->addSeparator();
    QAction *exit = program->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("N6"));
    connect(exit, &QAction::triggered, this, &MainWindow::exitProgram);

    QAction *about = bar->addAction(QStringLiteral("&О программе"));
    about->setObjectName(QStringLiteral("N2"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);

    QAction *author = bar->addAction(QStringLiteral("&Автор"));
    author->setObjectName(QStringLiteral("N3"));
    // after the menu bar has given the keyboard back: the notice waits for its answer, and the
    // focus it returns to is then the one the menu was opened from, not the menu bar
    connect(author, &QAction::triggered, this, &MainWindow::showAuthor, Qt::QueuedConnection);

    // F10 opens the menu, as on GNOME, KDE and Windows
    auto *openMenu = new QShortcut(Qt::Key_F10, this);
    connect(openMenu, &QShortcut::activated, bar, [bar] { bar->setActiveAction(bar->actions().first()); });
}

// Right and Left in a menu of the menu bar go on to the commands beside it on the menu bar,
// which Qt highlights, but leaves the keyboard with the window where the menu was opened by F10
// rather than by Alt: Return then went to the page. The menu is closed as Esc closes it, which
// gives the menu bar the keyboard, and the key is the menu bar's.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        noteKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
    else if (event->type() == QEvent::MouseButtonPress)
        m_backingOut = false;
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || !menuBar()->actions().contains(menu->menuAction()))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Right && key->key() != Qt::Key_Left)
        || (menu->activeAction() && menu->activeAction()->menu()))
        return false;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &escape);
    QKeyEvent turn(QEvent::KeyPress, key->key(), key->modifiers());
    QCoreApplication::sendEvent(menuBar(), &turn);
    return true;
}

// An Esc that closes a menu or another of the program's windows backs out of it; the Escs
// pressed after it, before any other key or a click, back out further as a person presses
// them by habit, and do not clear the page.
void MainWindow::noteKey(QWidget *receiver, QKeyEvent *key)
{
    const bool here = receiver->window() == this && !menuBar()->activeAction();
    if (key->key() == Qt::Key_Escape)
        m_backingOut = m_backingOut || !here;
    else if (here && !QList {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta}.contains(key->key()))
        m_backingOut = false;
}

// Exit leaves the event loop at once; the windows go with the process and no close event is sent.
void MainWindow::exitProgram()
{
    QCoreApplication::exit(0);
}

void MainWindow::setAboutWindow(AboutWindow *aboutWindow)
{
    m_aboutWindow = aboutWindow;
    placeCentred(*aboutWindow);
}

void MainWindow::showAbout()
{
    if (m_aboutWindow)
        m_aboutWindow->showInFront();
}

void MainWindow::showAuthor()
{
    showAuthorNotice(this);
}

void MainWindow::showSearch()
{
    searchWindow().showInFront();
}

void MainWindow::restoreCurrentPage()
{
    restorePage(m_pages->currentWidget());
}

void MainWindow::copyCurrentResult()
{
    copyPageResult(m_pages->currentWidget());
}

// Escape starts the page in front over, as it clears a calculator; the other pages keep theirs.
void MainWindow::clearCurrentPage()
{
    if (!m_backingOut)
        clearPage(m_pages->currentWidget());
}

// Qt's print preview of the chart, on the printer's own paper, from which the person prints it;
// or, where the print module was not installed with the program, why there is none.
void MainWindow::previewChart()
{
    if (openPrintPreview(this, Chart::DocumentName, &Chart::printAndFinish))
        return;
    auto *missing = new QMessageBox(QMessageBox::Warning,
                                    QStringLiteral("Печать таблицы"),
                                    QStringLiteral("Печать недоступна: модуль печати morvane_print не найден "
                                                   "рядом с программой."),
                                    QMessageBox::Ok,
                                    this);
    missing->setObjectName(QStringLiteral("PrintMissing"));
    missing->setAttribute(Qt::WA_DeleteOnClose);
    missing->open();
}

SearchWindow &MainWindow::searchWindow()
{
    if (!m_searchWindow) {
        m_searchWindow = std::make_unique<SearchWindow>(*this, resultArea());
        connect(m_searchWindow.get(), &SearchWindow::showRequested, this, &MainWindow::showOptions);
    }
    return *m_searchWindow;
}

void MainWindow::showOptions(const MarkingPage &page, const QStringList &options)
{
    QWidget *sheet = m_pages->findChild<QWidget *>(QString::fromUtf8(page.name));
    if (!sheet)
        return;
    m_pages->setCurrentWidget(sheet);
    // the page then reads what this marking gives and nothing of an earlier part
    clearPage(sheet);
    QAbstractButton *first = nullptr;
    for (const QString &name : options) {
        if (auto *option = sheet->findChild<QAbstractButton *>(name)) {
            option->click();
            first = first ? first : option;
        }
    }
    // the keyboard goes on from the first option, the type's
    if (first)
        first->setFocus();
    bringToFront(*this);
    // where the person is now, and what the page found there
    announceIn(this, pageSummary(page, sheet));
}

// The focus may stay on the tabs or land on any control of the page, and a page's controls
// do not name it: so the page in front and its result are said in words.
void MainWindow::sayPage()
{
    announce(pageInFront());
}

QString MainWindow::pageInFront() const
{
    return pageSummary(*Catalogue::pages()[m_pages->currentIndex()], m_pages->currentWidget());
}

QRect MainWindow::resultArea() const
{
    QRect area;
    for (const MarkingPage *page : Catalogue::pages()) {
        area |= page->panelGeometry;
        for (const ResultSlot &slot : page->results) {
            if (slot.onPage)
                area |= slot.geometry;
        }
    }
    // every page lies where the one in front does
    return {m_pages->currentWidget()->mapToGlobal(area.topLeft()), area.size()};
}

// A type slot's context menu offers "Найти другие маркировки" once the slot shows a type.
void MainWindow::offerSearchFromTypeSlot(QWidget *slot)
{
    auto *search = new QAction(QStringLiteral("Найти другие маркировки"), slot);
    connect(search, &QAction::triggered, this, [this, slot] { searchWindow().showType(slotText(slot)); });
    slot->addAction(search);
}
