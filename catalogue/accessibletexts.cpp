// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibletexts.h"

#include <QWidget>

AccessibleTexts::AccessibleTexts(QWidget *page)
    : QObject(page)
{
    QAccessible::installActivationObserver(this);
}

// Qt calls the observers in a loop that removing one would upset, so an observer stays until
// its page goes.
AccessibleTexts::~AccessibleTexts()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibleTexts::give(QWidget *widget, const QString &name, const QString &description)
{
    const Texts texts {widget, name, description};
    if (QAccessible::isActive())
        apply(texts);
    else
        m_waiting.append(texts);
}

void AccessibleTexts::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    for (const Texts &texts : std::as_const(m_waiting))
        apply(texts);
    m_waiting.clear();
}

void AccessibleTexts::apply(const Texts &texts)
{
    if (!texts.name.isEmpty())
        texts.widget->setAccessibleName(texts.name);
    if (!texts.description.isEmpty())
        texts.widget->setAccessibleDescription(texts.description);
}
