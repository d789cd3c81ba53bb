// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "slotmenu.h" // slotText(), with which the builder's callers read the slots

class QString;
class QWidget;
struct MarkingPage;

// Builds a marking page's widgets from its table, every control named as in the table, and
// wires the selection rule: when an option becomes checked, its result text replaces the text
// of its group's slot. A group's options exclude one another and nothing else: the options of a
// frame, or the options laid on a page, which form its one page-level group.
// The options' result texts and choices show on the page's position diagram too, and its
// accessible description says in words what the diagram shows.
QWidget *buildPage(const MarkingPage &page);

// Starts the built page over, as it was built: every option unchecked, every slot empty, the
// diagram its sample. The page's action "Очистить страницу" in the slots' context menus does it.
void clearPage(QWidget *page);
// Brings back what the last clearing of the page took away, unless a choice was made since, and
// says so: "Страница возвращена: КТ 3102 Г, 1989, Январь", or "Нечего возвращать".
void restorePage(QWidget *page);
// Copies the page's result, as "Копировать результат" does.
void copyPageResult(QWidget *page);

// What the built page `sheet` of `page` found, as one line: "КТ 3102 Г, 1989, Январь".
QString pageResult(const MarkingPage &page, const QWidget *sheet);

// The page as a person hears it on turning to it or asking for its result, in one sentence:
// "Кодовая: КТ 3102 Г, 1989, Январь", or "Кодовая: ничего не выбрано".
QString pageSummary(const MarkingPage &page, const QWidget *sheet);
