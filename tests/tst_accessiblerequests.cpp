// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a screen reader or another AT-SPI client asks, the program answers and goes on: the
// bridge hands each request, with the numbers the client sent, to the accessible interfaces
// walked here, over every object of the main window on each of its pages, of the search window
// with markings found and of the About window. Children are asked for at and past their count
// and below zero, text at the ends of int, and every action is done; afterwards every window
// still answers. The sanitizer build stops on any overflow or bad access on the way.
#include "searchwindow.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <climits>
#include <memory>
#include <set>

namespace {

constexpr int Boundaries[] = {
    QAccessible::CharBoundary,
    QAccessible::WordBoundary,
    QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary,
    QAccessible::LineBoundary,
    QAccessible::NoBoundary,
};

// The offsets a client may send for a text of `count` characters: its ends, just past them, and
// the ends of int.
QList<int> oddOffsets(int count)
{
    return {INT_MIN, INT_MIN + 1, -2, -1, 0, 1, count - 1, count, count + 1, 32767, INT_MAX - 1, INT_MAX};
}

void askText(QAccessibleTextInterface *text)
{
    const QList<int> offsets = oddOffsets(text->characterCount());
    int start = 0;
    int end = 0;
    for (const int offset : offsets) {
        for (const int other : offsets)
            text->text(offset, other);
        for (const int boundary : Boundaries) {
            const auto type = QAccessible::TextBoundaryType(boundary);
            text->textAtOffset(offset, type, &start, &end);
            text->textBeforeOffset(offset, type, &start, &end);
            text->textAfterOffset(offset, type, &start, &end);
        }
        text->attributes(offset, &start, &end);
        text->characterRect(offset);
        text->selection(offset, &start, &end);
        text->setSelection(0, offset, INT_MAX);
        text->addSelection(INT_MIN, offset);
        text->removeSelection(offset);
        text->setCursorPosition(offset);
        text->scrollToSubstring(offset, INT_MIN);
    }
    text->offsetAtPoint(QPoint(INT_MIN, INT_MAX));
    text->selectionCount();
    text->cursorPosition();
}

// An action that ends the program, which a client may well ask for, but not in the middle of
// this walk.
bool endsProgram(QAccessibleInterface *object, const QString &action)
{
    return object->text(QAccessible::Name) == QStringLiteral("Выход")
        && action == QAccessibleActionInterface::pressAction();
}

// Every request on the object, its children asked for in and out of range; the children found
// in range are added to `toAsk`.
void askEverything(QAccessibleInterface *object, QList<QAccessibleInterface *> &toAsk)
{
    // the bridge answers a negative index itself
    const int count = object->childCount();
    for (const int index : {count, count + 1, INT_MAX})
        QVERIFY2(!object->child(index), qPrintable(QStringLiteral("child %1 of %2").arg(index).arg(count)));
    object->childAt(INT_MIN, INT_MAX);
    for (int t = QAccessible::Name; t <= QAccessible::Accelerator; ++t)
        object->text(QAccessible::Text(t));
    object->state();
    object->rect();
    object->relations();
    object->focusChild();
    if (QAccessibleTextInterface *text = object->textInterface())
        askText(text);
    if (QAccessibleActionInterface *actions = object->actionInterface()) {
        for (const QString &action : actions->actionNames()) {
            actions->localizedActionName(action);
            actions->keyBindingsForAction(action);
            if (!endsProgram(object, action))
                actions->doAction(action);
        }
        actions->doAction(QStringLiteral("no such action"));
    }
    for (int i = 0; i < object->childCount(); ++i)
        toAsk << object->child(i);
}

// Every object under the window's interface, each once.
int askAll(QWidget *window)
{
    std::set<QAccessible::Id> asked;
    QList<QAccessibleInterface *> toAsk {QAccessible::queryAccessibleInterface(window)};
    while (!toAsk.isEmpty()) {
        QAccessibleInterface *object = toAsk.takeLast();
        if (!object || !object->isValid() || !asked.insert(QAccessible::uniqueId(object)).second)
            continue;
        askEverything(object, toAsk);
        if (QTest::currentTestFailed())
            break;
    }
    return int(asked.size());
}

// A window or menu an action opened and that waits for an answer, such as the print preview
// or a context menu, closed at once, as a person would.
void closeModalWindows(QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    timer->start(50);
}

// The window answers: it has its interface, named, with children.
bool answers(QWidget *window)
{
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(window);
    return object && object->isValid() && object->childCount() > 0;
}

} // namespace

class tst_AccessibleRequests : public QObject
{
    Q_OBJECT

private slots:
    void shouldAnswerEveryRequestOnEveryWindow();
};

void tst_AccessibleRequests::shouldAnswerEveryRequestOnEveryWindow()
{
    ProgramWindows windows;
    closeModalWindows(&windows.mainWindow);
    windows.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
    CHILD(pages, QTabWidget, &windows.mainWindow, "PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QVERIFY2(askAll(&windows.mainWindow) > 20, qPrintable(pages->tabText(page)));
    }

    QTest::keyClick(&windows.mainWindow, Qt::Key_F, Qt::ControlModifier);
    SearchWindow *search = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        search = search ? search : qobject_cast<SearchWindow *>(window);
    QVERIFY(search);
    CHILD(line, QLineEdit, search, "SearchLine");
    typeText(line, QStringLiteral("3102"));
    QVERIFY(askAll(search) > 20);

    windows.aboutWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.aboutWindow));
    QVERIFY(askAll(&windows.aboutWindow) > 1);

    QCoreApplication::processEvents();
    for (QWidget *window : {static_cast<QWidget *>(&windows.mainWindow),
                            static_cast<QWidget *>(search),
                            static_cast<QWidget *>(&windows.aboutWindow)})
        QVERIFY2(answers(window), qPrintable(window->objectName()));
}

MORVANE_TEST_MAIN(tst_AccessibleRequests)
#include "tst_accessiblerequests.moc"
