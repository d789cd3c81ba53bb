// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

// The original's form Form2 (its objectName).
// The About window "О прграмме" (the original's spelling, kept): the About picture, a short description of the program
// and the button "Ok", which hides it, as Escape does. It is created once and only shown and hidden afterwards, so its
// text keeps its scroll position. It has no title-bar buttons, and it does not keep the program running: closing the
// main window ends the program while it is shown. Whoever shows it places it on the screen.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Shows the window non-modal, normal and active, in front, also when it was minimised or
    // rolled up; when it is shown already it only comes to the front.
    void showInFront();

    void setVisible(bool visible) override;

private:
    void createMemo();

    QPlainTextEdit *m_memo = nullptr;
};
