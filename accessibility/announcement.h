// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Says `words` through the screen reader, briefly, without moving the focus: "Тип: КТ 209".
// Qt 6.4 has no announcement, and it tells of a changed name or description in a way Orca 43
// cannot read. What Orca reads out as it appears, wherever the focus is, is a notification: so
// the words become the name of an invisible notification shown in the active window. Nothing
// happens while no assistive technology listens.
void announce(const QString &words);

// The same in `window`, once it is active: a window brought to the front is told to the screen
// reader after words said at once would have been.
void announceIn(QWidget *window, const QString &words);
