// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

// Returns null if the tab control or the page is not found, or if the window does not become
// active in time.
QWidget *showPage(QWidget *mainWindow, const QString &name)
{
    auto *pages = child<QTabWidget>(mainWindow, "PageControl1");
    QWidget *page = child<QWidget>(mainWindow, name);
    if (!pages || !page)
        return nullptr;
    pages->setCurrentWidget(page);
    mainWindow->show();
    mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(mainWindow))
        return nullptr;
    return page;
}

QRect insideOf(const QGroupBox *box, const QWidget *page)
{
    // The style works out the contents from the title and the frame, so both must be set in the
    // option; without the label the area would ignore the title's height.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect inside = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    return inside.translated(box->mapTo(page, QPoint()));
}

void clickOption(QWidget *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    // Aims at the indicator as the current style places it, since the middle of a wide button may
    // lie beyond its text.
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void typeText(QWidget *widget, const QString &text)
{
    // Qt's letter keys have the codes of capitals, so "x" is sent as Key_X with the text "x". No
    // Shift is reported, even for a capital.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

QRect colourBounds(const QImage &image, QRgb colour, QRect region)
{
    // Clipping keeps pixel() inside the image. A region wholly outside leaves nothing to scan, and
    // the result is an empty rectangle.
    region &= image.rect();
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            // The comparison includes alpha. Matches at 3,5 and 7,6 give a rectangle at 3,5 of
            // size 5x2.
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect colourBounds(const QImage &image, QRgb colour)
{
    return colourBounds(image, colour, image.rect());
}

int colourCount(const QImage &image, QRgb colour, QRect region)
{
    region &= image.rect();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

int colourCount(const QImage &image, QRgb colour)
{
    return colourCount(image, colour, image.rect());
}

// Each pair holds the first and last row of a run, both included: colour in rows 4, 5, 6 and 9
// gives 4,6 and 9,9. Rows outside the image count as having none.
QList<QPair<int, int>> rowRuns(const QImage &image, QRgb colour, QRect region)
{
    QList<QPair<int, int>> runs;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        if (colourCount(image, colour, {region.left(), y, region.width(), 1}) == 0)
            continue;
        if (!runs.isEmpty() && runs.last().second == y - 1)
            runs.last().second = y;
        else
            runs.append({y, y});
    }
    return runs;
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(which) : QString();
}

// sendEvent() returns only after the widget has handled the event, so a menu shown with popup() is
// already the active one. Null if no menu opened.
QMenu *openContextMenu(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// `menu` must not be null. The title has to match in full, including any "&", and submenus are not
// searched.
QAction *actionTitled(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}
