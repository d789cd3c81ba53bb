// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{ }

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    // The base handler moves the focus, so it runs before the focus widget is read. Only another,
    // still unchecked radio button with the same parent is clicked; focus landing in another frame
    // checks nothing.
    QRadioButton::keyPressEvent(event);
    auto *reached = qobject_cast<QRadioButton *>(window()->focusWidget());
    if (reached && reached != this && reached->parentWidget() == parentWidget() && !reached->isChecked())
        reached->click();
}
