// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QPushButton;
class QTabWidget;
class TForm2;

// The main window: the frame "Маркировка" with the page control of the five marking pages,
// the exit button and the menu bar. Fixed size, centred on the screen.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The About window that "О программе" shows.
    void setAboutWindow(TForm2 *aboutWindow);

    void Button2Click();
    void N6Click();
    void N2Click();
    void N3Click();

private:
    void createPageKeys(QTabWidget *pages);
    void createExitKeys(QPushButton *exit);
    void createMenu();

    TForm2 *m_aboutWindow = nullptr;
};
