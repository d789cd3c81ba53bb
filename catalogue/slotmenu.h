// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <span>

class QAction;
class QString;
class QWidget;
struct ResultSlot;

// What a result slot shows, copying what a page found, and the context menu of the slots.

// The text a result slot shows, whichever look it has.
QString slotText(const QWidget *slot);

// The page's action "Копировать результат", Ctrl+Shift+C while the page is shown. It puts the
// page's result on the clipboard as one line, as the panel reads: the type and the group letter
// after it as one designation, then the year and the month, each after ", " ("КТ 3102 Г, 1989,
// Январь"); only what the slots show. `widgets` are the slots of `rows`, in the same order. On a
// page with nothing chosen it empties the clipboard and says there is nothing to copy.
QAction *addCopyResultAction(QWidget *page, std::span<const ResultSlot> rows, const QList<QWidget *> &widgets);

// The page's result as that one line, from the slots `widgets` of `rows`.
QString resultLine(std::span<const ResultSlot> rows, const QList<QWidget *> &widgets);
// The same from the texts the slots would show, one for each of `rows`.
QString resultLine(std::span<const ResultSlot> rows, const QStringList &texts);

// Every slot's context menu, built here alone: what selectable text offers (Copy, Select All),
// then what the page offers for its whole result ("Копировать результат", "Очистить страницу"), then, once the slot
// shows something, the actions added to the slot itself, which act on what it shows.
void addSlotMenu(QWidget *slot, const QList<QAction *> &pageActions);
