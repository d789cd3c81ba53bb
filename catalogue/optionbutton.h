// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

// An option's round button, behaving as classic radio buttons do: a click anywhere on the
// control checks it, not only on the circle or the caption's text, and arrow keys check each
// option they reach (Qt on its own checks the next option only when the one it leaves was checked).
// Right and Left go on across the rows of its group, as reading does: after a row's last option
// comes the next row's first.
// It adds no signals or properties and so has no Q_OBJECT: Qt 6.4 looks for an accessibility
// interface for each button it shows, walking up the class names from the button's own, and a
// name of its own would add a search in vain to each.
class OptionButton : public QRadioButton
{
public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAbstractButton *alongRows(int key);
};
