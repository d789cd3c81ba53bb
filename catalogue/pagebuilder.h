// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;
struct MarkingPage;

// Builds a marking page's widgets from its table, every control named as in the table, and
// wires the selection rule: when an option becomes checked, its result text replaces the text
// of its group's slot. Radio buttons exclude their siblings, so a frame is its options' group
// and the options laid on a page form one page-level group.
QWidget *buildPage(const MarkingPage &page);

// The text a result slot shows, whichever look it has.
QString slotText(const QWidget *slot);
