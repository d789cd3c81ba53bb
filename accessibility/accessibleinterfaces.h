// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QRadioButton;
class QWidget;

// What screen readers are told about the program's text fields and options, where Qt 6.4 tells
// them wrong. Its line edit reports text attributes as empty runs, and Orca cuts a line where the
// runs end ("КТ 20" for "КТ 209"); it spins for ever when asked for the word at the end of a
// line. So every line edit, and every label shown as a result field, answers text requests
// here: the whole text in one run, words split at spaces. Qt names a radio button's frame as
// its label, which Orca reads after the frame's own title; here the frame is the option's
// parent and nothing more. The stack of a page control's pages is a plain container, not a
// "layered pane" to be named each time the focus enters a page. Call before the first window
// shows.
void installAccessibleInterfaces();

// The label reads to screen readers as a read-only text field, named as the widget's
// accessible name and holding the label's text, as the result fields of the edit look do.
void showAsTextField(QLabel *label);

// Screen readers find the option inside `group`, the frame drawn behind it, as a person sees it,
// and not on the page it lies on. Call before the page shows.
void placeInGroup(QRadioButton *option, QWidget *group);
