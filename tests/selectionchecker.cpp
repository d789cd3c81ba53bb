// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "selectionchecker.h"

#include "markingpage.h"
#include "pagebuilder.h"

#include <QAbstractButton>
#include <QHash>

namespace {

QString name(const QObject *object)
{
    return object->objectName();
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

SelectionChecker::SelectionChecker(const QWidget *root, std::span<const MarkingPage *const> pages)
{
    for (const MarkingPage *page : pages)
        addPage(root, *page);

    // Options are regrouped by parent widget once all pages are in, since Qt's auto-exclusive
    // buttons exclude each other among siblings. Two groups whose options share a parent therefore
    // end up in one list.
    QHash<const QWidget *, qsizetype> exclusiveIndex;
    for (const Group &group : std::as_const(m_groups)) {
        for (const QAbstractButton *option : group.options) {
            const QWidget *parent = option->parentWidget();
            if (!exclusiveIndex.contains(parent)) {
                // The size before the append is the index of the list added next: the first parent
                // gets 0, the second 1.
                exclusiveIndex.insert(parent, m_exclusive.size());
                m_exclusive.emplaceBack();
            }
            m_exclusive[exclusiveIndex.value(parent)].append(option);
        }
    }
}

// Records what the tables name but the widgets lack as layout faults and carries on where it can;
// check() repeats these faults on every call.
void SelectionChecker::addPage(const QWidget *root, const MarkingPage &page)
{
    const auto *sheet = root->findChild<const QWidget *>(QString::fromUtf8(page.name));
    if (!sheet) {
        m_layoutFaults.append(QStringLiteral("no page %1").arg(QString::fromUtf8(page.name)));
        return;
    }
    QList<const QWidget *> slotWidgets;
    for (const ResultSlot &slot : page.results) {
        // A missing slot is kept as null, so that positions here still match page.results, which
        // table.slot indexes.
        slotWidgets.append(sheet->findChild<const QWidget *>(QString::fromUtf8(slot.name)));
        if (!slotWidgets.last())
            m_layoutFaults.append(QStringLiteral("%1 has no slot %2").arg(name(sheet), QString::fromUtf8(slot.name)));
    }
    QList<const QWidget *> unwritten = slotWidgets;

    for (const PositionGroup &table : page.groups) {
        Group group;
        group.name = name(sheet) + QLatin1Char(' ') + QString::fromUtf8(table.frame ? table.frame : "options");
        // value() gives null for an index out of range as well as for a missing slot. Such a group
        // is dropped whole, so its options take no part in the exclusivity check either.
        group.slot = slotWidgets.value(table.slot);
        if (!group.slot)
            continue;
        // The first group to use a slot removes it from the list, so a failed removal means a
        // second writer. That group is still added and compared with the same slot.
        if (!unwritten.removeOne(group.slot))
            m_layoutFaults.append(QStringLiteral("%1 is written by two groups").arg(name(group.slot)));
        for (int i = 0; i < int(table.options.size()); ++i) {
            const QString button = optionName(table, i);
            if (const auto *option = sheet->findChild<const QAbstractButton *>(button)) {
                // Both lists grow together, so they share an index even after a gap: if option 1
                // of three is missing, option 2 and its result both sit at 1.
                group.options.append(option);
                group.results.append(QString::fromUtf8(table.options[i].result));
            } else {
                m_layoutFaults.append(QStringLiteral("%1 has no %2").arg(name(sheet), button));
            }
        }
        m_groups.append(group);
    }
    // Null entries were already reported as missing slots, and check() reads the name and text of
    // whatever remains.
    unwritten.removeAll(nullptr);
    m_unwrittenSlots += unwritten;
}

QStringList SelectionChecker::check()
{
    QStringList faults = m_layoutFaults;
    for (const QList<const QAbstractButton *> &exclusive : std::as_const(m_exclusive)) {
        QStringList checked;
        for (const QAbstractButton *option : exclusive) {
            if (option->isChecked())
                checked.append(name(option));
        }
        if (checked.size() > 1)
            faults.append(QStringLiteral("checked together: %1").arg(checked.join(QLatin1String(", "))));
    }
    for (const Group &group : std::as_const(m_groups))
        checkGroup(group, faults);
    for (const QWidget *slot : std::as_const(m_unwrittenSlots)) {
        if (!slotText(slot).isEmpty())
            faults.append(
                QStringLiteral("%1 shows %2, but no group writes it").arg(name(slot), quoted(slotText(slot))));
    }
    return faults;
}

void SelectionChecker::checkGroup(const Group &group, QStringList &faults)
{
    // Only the first checked option in table order is compared with the slot.
    const auto checked = std::find_if(group.options.cbegin(), group.options.cend(), [](const QAbstractButton *option) {
        return option->isChecked();
    });
    const QString shown = slotText(group.slot);
    if (checked == group.options.cend()) {
        if (!shown.isEmpty())
            faults.append(QStringLiteral("%1 shows %2, but nothing is checked in %3")
                              .arg(name(group.slot), quoted(shown), group.name));
        return;
    }
    // The iterator's distance from the start is the option's index, which also selects its
    // expected text.
    const QString expected = group.results[checked - group.options.cbegin()];
    if (shown != expected) {
        faults.append(QStringLiteral("%1 shows %2, but %3 is checked: %4")
                          .arg(name(group.slot), quoted(shown), name(*checked), quoted(expected)));
    }
}
