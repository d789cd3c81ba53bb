// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "authornotice.h"

#include "programinfo.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QTextDocument>

namespace {

constexpr char NoticeName[] = "AuthorNotice";

// Qt 6.4 tells screen readers of every message box as an alert, which Orca announces as an alarm
// and whose text it does not read; the notice informs, and is a dialog whose description is
// its text.
QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QMessageBox") && object->objectName() == QLatin1String(NoticeName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

QString plainText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().simplified();
}

} // namespace

void showAuthorNotice(QWidget *owner)
{
    const QString text = QString::fromUtf8(AuthorNotice::Text).arg(QLatin1StringView(ProgramInfo::WebAddress));
    QAccessible::installFactory(noticeInterface); // once, however often it is asked
    QMessageBox notice(QMessageBox::Information, QStringLiteral("Авторские права"), text, QMessageBox::Ok, owner);
    notice.setObjectName(QLatin1String(NoticeName));
    // Qt 6.8 makes the box's interface as it builds the box, before it has the name
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&notice)));
    notice.setTextFormat(Qt::RichText);
    // Tab reaches the text, which a screen reader then reads, and its address can be copied
    notice.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice.setAccessibleDescription(plainText(text));
    notice.exec();
}
