// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// What screen readers read for a page's controls beyond their captions. Qt 6.4 builds an
// accessibility interface for every widget given a name or a description, whether an assistive
// technology listens or not; so the texts are given at once when one is active, and otherwise
// kept until one becomes active. It belongs to the page whose widgets it names, and they live
// as long as the page does.
class AccessibleTexts : public QObject, private QAccessible::ActivationObserver
{
public:
    explicit AccessibleTexts(QWidget *page);
    ~AccessibleTexts() override;

    // The widget's name and description; an empty one leaves that text as Qt makes it.
    void give(QWidget *widget, const QString &name, const QString &description = {});

private:
    struct Texts {
        QWidget *widget;
        QString name;
        QString description;
    };

    void accessibilityActiveChanged(bool active) override;
    static void apply(const Texts &texts);

    QList<Texts> m_waiting;
};
