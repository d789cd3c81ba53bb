// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <span>

class QAbstractButton;
class QWidget;
struct MarkingPage;

// Holds the marking pages' widgets against the selection rule, knowing only the page tables:
// in every exclusivity group (the options that share a parent widget) at most one option is
// checked; a group's slot is empty while none of its options is checked, as at start-up and
// after the page is cleared, and otherwise shows the text of the option checked now; a slot that
// no group writes stays empty. It is asked after every event.
class SelectionChecker
{
public:
    SelectionChecker(const QWidget *root, std::span<const MarkingPage *const> pages);

    // Everything that disagrees with the rule now, one line each; empty when all agrees.
    QStringList check();

private:
    struct Group {
        QString name;
        QList<const QAbstractButton *> options;
        QStringList results;
        const QWidget *slot = nullptr;
    };

    void addPage(const QWidget *root, const MarkingPage &page);
    static void checkGroup(const Group &group, QStringList &faults);

    QList<Group> m_groups;
    QList<QList<const QAbstractButton *>> m_exclusive;
    QList<const QWidget *> m_unwrittenSlots;
    QStringList m_layoutFaults; // widgets the tables name but the windows lack, slots two groups write
};
