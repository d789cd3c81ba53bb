// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

// An option's round button, behaving as classic radio buttons do: a click anywhere on the
// control checks it, not only on the circle or the caption's text, and arrow keys check each
// option they reach (Qt on its own checks the next option only when the one it leaves was checked).
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
};
