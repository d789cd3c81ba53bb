// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Unit2.h"
#include "authornotice.h"
#include "catalogue.h"
#include "pagebuilder.h"
#include "programinfo.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>

namespace {
constexpr QSize ClientSize {520, 430};
}

TForm1::TForm1(QWidget *parent)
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

    auto *frame = new QGroupBox(QStringLiteral("Маркировка"), client);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    frame->setGeometry(16, 0, 489, 385);

    auto *pages = new QTabWidget(frame);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(8, 24, 473, 353);
    pages->setUsesScrollButtons(false);
    for (const MarkingPage *page : Catalogue::pages())
        pages->addTab(buildPage(*page), QString::fromUtf8(page->tab));

    auto *exit = new QPushButton(QStringLiteral("В&ыход"), client);
    exit->setObjectName(QStringLiteral("Button2"));
    exit->setGeometry(224, 400, 75, 25);
    connect(exit, &QPushButton::clicked, this, &TForm1::Button2Click);

    createPageKeys(pages);
    createExitKeys(exit);
    createMenu();
    setFixedSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

// Ctrl+Tab and Ctrl+PgDown turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the one before,
// round at the ends, wherever the focus is in the window; the page control alone answers only
// Ctrl+Tab, and only while the focus is inside it.
void TForm1::createPageKeys(QTabWidget *pages)
{
    const auto addTurn = [this, pages](const QList<QKeySequence> &keys, int step) {
        auto *turn = new QShortcut(this);
        turn->setKeys(keys);
        connect(turn, &QShortcut::activated, pages, [pages, step] {
            pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
        });
    };
    addTurn({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    addTurn({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);
}

// The exit button's mnemonic Alt+Ы, and Alt+S: the same key while a Latin layout is active. One
// shortcut holds both keys. While a Cyrillic layout is active Qt offers the key as Alt+S too, and
// two shortcuts matching one press would only move the focus to the button, as Qt does when a
// press is ambiguous; so the button gives up its own, and an ambiguous press counts as well.
void TForm1::createExitKeys(QPushButton *exit)
{
    auto *keys = new QShortcut(this);
    keys->setKeys({QKeySequence::mnemonic(exit->text()), QKeySequence(Qt::ALT | Qt::Key_S)});
    exit->setShortcut({});
    connect(keys, &QShortcut::activated, exit, &QAbstractButton::animateClick);
    connect(keys, &QShortcut::activatedAmbiguously, exit, &QAbstractButton::animateClick);
}

void TForm1::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *program = bar->addMenu(QStringLiteral("Программа"));
    program->setObjectName(QStringLiteral("Program1"));
    QAction *exit = program->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("N6"));
    connect(exit, &QAction::triggered, this, &TForm1::N6Click);

    QAction *about = bar->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("N2"));
    connect(about, &QAction::triggered, this, &TForm1::N2Click);

    QAction *author = bar->addAction(QStringLiteral("Автор"));
    author->setObjectName(QStringLiteral("N3"));
    connect(author, &QAction::triggered, this, &TForm1::N3Click);
}

// Exit leaves the event loop at once; the windows go with the process and no close event is sent.
void TForm1::Button2Click()
{
    QCoreApplication::exit(0);
}

void TForm1::N6Click()
{
    QCoreApplication::exit(0);
}

void TForm1::setAboutWindow(TForm2 *aboutWindow)
{
    m_aboutWindow = aboutWindow;
}

void TForm1::N2Click()
{
    if (m_aboutWindow)
        m_aboutWindow->showInFront();
}

void TForm1::N3Click()
{
    showAuthorNotice(this);
}
