// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typeindex.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QScrollArea;
class QVBoxLayout;

// The object name of a marking in the search window: "Marking:" and the names of the options it
// checks, joined by "+", "Marking:RadioButton74+RadioButton86".
QString markingObjectName(const QStringList &options);

// "Поиск по типу", the pages turned around: a person types a designation, picks one of the
// types it names, and sees every marking that gives that type, page by page, each drawn as its
// page shows it. "Показать" brings the main window to the front on that page with the
// marking's options checked. Non-modal and built on demand; it does not keep the program
// running.
class SearchWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens beside `mainWindow`, or right of its `resultArea` where the screen has no room.
    SearchWindow(const QWidget &mainWindow, const QRect &resultArea);

    // Shows the window, or brings it to the front, with the search line ready for typing.
    void showInFront();
    // The same, on the type of a designation such as "КТ 3102".
    void showType(const QString &designation);

signals:
    // "Показать": the main window is asked to show the page with these options checked.
    void showRequested(const MarkingPage &page, const QStringList &options);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void findTyped();
    void pickFirst();
    void showMarkings(int row);
    QString typedFinds() const;
    QString notes() const;
    void addMarkings(const TypeEntry &type, const QString &group, QVBoxLayout &layout, QWidget *sheet);

    QLineEdit *m_search;
    QListWidget *m_types;
    QScrollArea *m_markings;
    TypeIndex::Search m_query;
    QString m_cutLine; // the line as its length cap left it, the last time it cut one
};
