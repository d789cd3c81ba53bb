// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "slotmenu.h"

#include "announcement.h"
#include "markingpage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// Reads result slots of either look, joins their texts into one line for the clipboard, and builds
// a slot's context menu afresh at each request. Both the copy action and the menu go through
// slotText(), so the rest of the code need not know whether a slot is a line edit or a label.
// Nothing is cached: texts and selection are read when the action or the menu is used.
QString withShortcut(const QString &item, QKeySequence::StandardKey key)
{
    // A menu shows what follows the tab in its shortcut column; this is text only and binds no
    // key.
    return item + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

// Qt keeps the menu of a label's selectable text to itself, so a label-look slot gets the same
// two items here, in Qt's words and so in its translations.
QMenu *labelMenu(QLabel *label)
{
    auto *menu = new QMenu(label);
    QAction *copy
        = menu->addAction(withShortcut(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QKeySequence::Copy),
                          label,
                          [label] { QGuiApplication::clipboard()->setText(label->selectedText()); });
    copy->setEnabled(label->hasSelectedText());
    QAction *all = menu->addAction(
        withShortcut(QCoreApplication::translate("QWidgetTextControl", "Select All"), QKeySequence::SelectAll),
        label,
        [label] { label->setSelection(0, int(label->text().size())); });
    // Also disabled for an empty label, whose selection and text are both empty.
    all->setEnabled(label->selectedText() != label->text());
    return menu;
}

// The caller owns the menu and must see to its deletion. The slot has to be a line edit or a
// label.
QMenu *standardMenu(QWidget *slot)
{
    if (auto *edit = qobject_cast<QLineEdit *>(slot))
        return edit->createStandardContextMenu();
    return labelMenu(qobject_cast<QLabel *>(slot));
}

} // namespace

QString slotText(const QWidget *slot)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(slot))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(slot))
        return label->text();
    // A null slot ends here too, since the casts pass null through, and counts as empty.
    return {};
}

QString resultLine(std::span<const ResultSlot> rows, const QStringList &texts)
{
    QString line;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        // The separator depends on the row about to be added: "КТ 3102", "Г", "1989" give "КТ 3102
        // Г, 1989" when the second is a suffix. A suffix with nothing before it gets no space.
        if (!line.isEmpty())
            line += rows[i].suffix ? QStringLiteral(" ") : QStringLiteral(", ");
        line += texts[i];
    }
    return line;
}

QString resultLine(std::span<const ResultSlot> rows, const QList<QWidget *> &widgets)
{
    QStringList texts;
    for (const QWidget *widget : widgets)
        texts.append(slotText(widget));
    return resultLine(rows, texts);
}

QAction *addCopyResultAction(QWidget *page, std::span<const ResultSlot> rows, const QList<QWidget *> &widgets)
{
    auto *copy = new QAction(QStringLiteral("Копировать результат"), page);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // The span is captured without its rows, so their table must outlive the action.
    QObject::connect(copy, &QAction::triggered, page, [rows, widgets] {
        const QString line = resultLine(rows, widgets);
        if (line.isEmpty()) {
            // an earlier part's result left there would be pasted as this one's
            QGuiApplication::clipboard()->clear();
            announce(QStringLiteral("Нечего копировать: ничего не выбрано"));
            return;
        }
        QGuiApplication::clipboard()->setText(line);
        announce(QStringLiteral("Скопировано: ") + line);
    });
    // Being the action's parent is not enough: the shortcut works only once the action is added to
    // a widget.
    page->addAction(copy);
    return copy;
}

void addSlotMenu(QWidget *slot, const QList<QAction *> &pageActions)
{
    slot->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(slot, &QWidget::customContextMenuRequested, slot, [slot, pageActions](const QPoint &at) {
        QMenu *menu = standardMenu(slot);
        menu->addSeparator();
        menu->addActions(pageActions);
        if (!slotText(slot).isEmpty())
            menu->addActions(slot->actions());
        // popup() returns at once, so the menu deletes itself on closing; the page's and slot's
        // actions, which it doesn't own, stay.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(slot->mapToGlobal(at));
    });
}
