// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

#include <QButtonGroup>
#include <QKeyEvent>

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{ }

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    if (QAbstractButton *next = alongRows(event->key())) {
        next->setFocus(Qt::TabFocusReason);
        next->click();
        return;
    }
    QRadioButton::keyPressEvent(event);
    auto *reached = qobject_cast<QRadioButton *>(window()->focusWidget());
    if (reached && reached != this && reached->parentWidget() == parentWidget() && !reached->isChecked())
        reached->click();
}

// The option before or after this one in its group, for Left or Right; none at the group's ends.
QAbstractButton *OptionButton::alongRows(int key)
{
    const QButtonGroup *options = group();
    if (!options || (key != Qt::Key_Right && key != Qt::Key_Left))
        return nullptr;
    return options->button(options->id(this) + (key == Qt::Key_Right ? 1 : -1));
}
