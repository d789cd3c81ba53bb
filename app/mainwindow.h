// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QKeyEvent;
class QPushButton;
class QTabWidget;
class SearchWindow;
class AboutWindow;
struct MarkingPage;

// The original's form Form1 (its objectName).
// The main window: the frame "Маркировка" with the page control of the marking pages,
// the exit button and the menu bar. Fixed size, centred on the screen; on a screen too small
// for it, its client scrolls. Every page is built with the window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The About window that "О программе" shows.
    void setAboutWindow(AboutWindow *aboutWindow);

    // The commands of the menu bar and the exit button.
    void exitProgram();
    void showAbout();
    void showAuthor();
    void showSearch();
    void clearCurrentPage();
    void restoreCurrentPage();
    void copyCurrentResult();
    void previewChart();

    // Brings the window to the front on the page, clears it and checks the named options there, as clicks would.
    void showOptions(const MarkingPage &page, const QStringList &options);
    // Where the pages show their results, on the screen: the result panels and the slots laid
    // over them.
    QRect resultArea() const;
    // "Поиск по типу", built the first time it is asked for.
    SearchWindow &searchWindow();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPageKeys(QTabWidget *pages);
    void createExitKeys(QPushButton *exit);
    void createMenu();
    void offerSearchFromTypeSlot(QWidget *slot);
    void sayPage();
    // "Кодовая: КТ 3102 Г, 1989, Январь", or "Кодовая: ничего не выбрано".
    QString pageInFront() const;
    void noteKey(QWidget *receiver, QKeyEvent *key);
    void enterLastGroup(QWidget *sheet);

    // Sized for its screen's available area: where that is smaller than the window, the client
    // scrolls inside a window that fits the area, from its top-left corner, so that every page,
    // option and the exit button can be reached. Called again when the area changes.
    void fitOnScreen();

    QSize m_wholeSize; // the window with its whole client, no scrolling
    QTabWidget *m_pages = nullptr;
    AboutWindow *m_aboutWindow = nullptr;
    std::unique_ptr<SearchWindow> m_searchWindow; // built when first asked for, not at start-up
    QHash<QWidget *, QPointer<QWidget>> m_lastOptions; // each page's option that had the focus last
    bool m_backingOut = false; // Esc has closed a menu or another window, and no other key came since
};
