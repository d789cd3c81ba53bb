// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreaderstatus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEvent>

ScreenReaderStatus::ScreenReaderStatus(QObject *application)
    : QObject(application)
{
    application->installEventFilter(this);
}

// Qt's connection takes its first events (its children added) as it is built; by the first
// paint it is built or there is none. The flag is watched once that frame is out. Every event
// passes here until then, so the kind is looked at first and the class name only of a child added.
bool ScreenReaderStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (!m_qtConnection && qstrcmp(watched->metaObject()->className(), "DBusConnection") == 0)
            m_qtConnection = watched;
    } else if (event->type() == QEvent::Paint) {
        parent()->removeEventFilter(this);
        if (m_qtConnection)
            QMetaObject::invokeMethod(this, &ScreenReaderStatus::watch, Qt::QueuedConnection);
    }
    return false;
}

void ScreenReaderStatus::watch()
{
    // QtDBus calls a slot named by its signature; it has no other way
    QDBusConnection::sessionBus().connect(QStringLiteral("org.a11y.Bus"),
                                          QStringLiteral("/org/a11y/bus"),
                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("PropertiesChanged"),
                                          this,
                                          SLOT(statusChanged(QString, QVariantMap, QStringList)));
}

// Qt reads the flag again; where it then finds a screen reader, it connects to the
// accessibility bus at the address given here.
void ScreenReaderStatus::statusChanged(const QString &interface, const QVariantMap &, const QStringList &)
{
    if (interface != QLatin1String("org.a11y.Status") || !m_qtConnection || QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(m_qtConnection, "serviceRegistered");
    const QDBusReply<QString> address
        = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                                                            QStringLiteral("/org/a11y/bus"),
                                                                            QStringLiteral("org.a11y.Bus"),
                                                                            QStringLiteral("GetAddress")));
    if (address.isValid())
        QMetaObject::invokeMethod(m_qtConnection, "connectA11yBus", Q_ARG(QString, address.value()));
}
