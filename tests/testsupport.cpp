// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QRadioButton>
#include <QStyleOptionButton>

void clickOption(QWidget *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}
