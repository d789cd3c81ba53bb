// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcement.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The words, as a notification of no size inside a window.
class Notification : public QWidget
{
public:
    Notification(QWidget *window, const QString &words)
        : QWidget(window)
    {
        setAccessibleName(words);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface *notificationInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget")) {
        if (auto *notification = dynamic_cast<Notification *>(object))
            return new QAccessibleWidget(notification, QAccessible::Notification);
    }
    return nullptr;
}

// A notification stays a little while: the screen reader reads it after it showed, and one
// gone by then is read as an empty notification.
constexpr int NotificationsKept = 8;

void say(QWidget *window, const QString &words)
{
    QAccessible::installFactory(notificationInterface); // once, however often it is asked
    static QList<QPointer<Notification>> kept;
    if (kept.size() == NotificationsKept)
        delete kept.takeFirst();
    kept.append(new Notification(window, words));
    kept.last()->show();
}

// Says the words once the window is active and its activation is out, then goes.
class AfterActivation : public QObject
{
public:
    AfterActivation(QWidget *window, const QString &words)
        : QObject(window)
        , m_words(words)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this, window = static_cast<QWidget *>(watched)] {
                    say(window, m_words);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_words;
};

} // namespace

void announce(const QString &words)
{
    if (QWidget *window = QApplication::activeWindow())
        announceIn(window, words);
}

void announceIn(QWidget *window, const QString &words)
{
    if (!QAccessible::isActive() || words.isEmpty())
        return;
    // after the key or click that made the change is handled: the screen reader reads the new
    // focus first, and words said before it would be cut off by it
    if (window->isActiveWindow())
        QMetaObject::invokeMethod(
            window, [window, words] { say(window, words); }, Qt::QueuedConnection);
    else
        new AfterActivation(window, words);
}
