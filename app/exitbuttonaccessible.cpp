// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exitbuttonaccessible.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace {

// The exit button as Qt tells screen readers of a button with a mnemonic, Alt+Ы, which the
// button itself gave up to the window's shortcut.
class ExitButtonAccessible : public QAccessibleWidget
{
public:
    explicit ExitButtonAccessible(QPushButton *exit)
        : QAccessibleWidget(exit, QAccessible::Button)
    { }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; otherwise the caption serves, so "В&ыход" is
        // read as "Выход".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        // animateClick() ends in the button's clicked signal, so a screen reader's press takes the
        // same path as the keyboard shortcut.
        if (action == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction())
            return {};
        // Worked out from the caption, since shortcut() is empty once createExitKeys has cleared
        // it: "В&ыход" gives Alt+Ы.
        return {QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText)};
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

QAccessibleInterface *exitButtonInterface(const QString &className, QObject *object)
{
    // The object name must be set before the interface is asked for; null leaves every other
    // object to the remaining factories.
    if (className == QLatin1String("QPushButton") && object->objectName() == QLatin1String("Button2"))
        return new ExitButtonAccessible(static_cast<QPushButton *>(object));
    return nullptr;
}

} // namespace

void describeExitButton(QPushButton *exit)
{
    QAccessible::installFactory(exitButtonInterface);
    // Qt caches one interface per object, so the factory is consulted for this button only after
    // the cached one is gone.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(exit)));
}
