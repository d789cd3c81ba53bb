// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

// Lets a screen reader that starts after the program find it. Qt 6.4 reads whether one runs
// (the accessibility bus's org.a11y.Status, IsEnabled and ScreenReaderEnabled) only as it
// starts, and stays silent when the flag changes later. This watches the flag on the session
// bus and, when it changes while Qt's accessibility is off, has Qt's own connection to the
// accessibility bus read it again and connect to the bus; Qt then turns its accessibility on
// and the program joins the bus. That connection is Qt's internal object "DBusConnection",
// seen here as it is built while the first window is, and driven through its slots by name; a
// Qt that names it otherwise watches the flag itself. Made once, right after the application
// object and before any window.
class ScreenReaderStatus : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReaderStatus(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch();

private slots:
    void statusChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    QPointer<QObject> m_qtConnection;
};
