// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QRadioButton>
#include <QStringList>

// An option's round button, behaving as classic radio buttons do: a click anywhere on the
// control checks it, not only on the circle or the caption's text, and arrow keys check each
// option they reach (Qt on its own checks the next option only when the one it leaves was checked).
// Right and Left go on across the rows of its group, as reading does: after a row's last option
// comes the next row's first; Down and Up go to the option straight below or above. Home and End
// check the group's first and last option, and an arrow that would leave the group says that the
// list ends there. The option reached is checked before it takes the focus, so that a screen
// reader finds it chosen as the focus comes.
// Typing what stands on the body or what it gives ("л", "1997", "ноя", "6127", "роз") checks the
// next option that answers to it, as list views do, once the typing pauses: a person who types
// "1997" hears of 1997 alone, and not of 1986 and 1990 on the way.
// It adds no signals or properties and so has no Q_OBJECT: Qt 6.4 looks for an accessibility
// interface for each button it shows, walking up the class names from the button's own, and a
// name of its own would add a search in vain to each.
class OptionButton : public QRadioButton
{
public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

    // What typing may name the option by, besides its caption.
    void setTypedNames(const QStringList &names) { m_typedNames = names; }
    // Whether `typed` begins one of the option's names, whatever the case, ё read as е.
    bool answersTo(const QString &typed) const;
    // Whether the option was checked with Space or a click, where the focus comes first, if it
    // moves, and the check after it: the screen reader then hears of the check apart.
    bool checkedInPlace() const { return m_pressedWithFocus; }

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QAbstractButton *alongRows(int key);
    QAbstractButton *alongColumns(int key);
    QAbstractButton *atEnd(int key);
    bool typeAhead(const QString &typed);
    void jumpTo(QAbstractButton *option);

    QStringList m_typedNames;
    QString m_typed;
    QBasicTimer m_typingPause;
    bool m_pressedWithFocus = false;
};
