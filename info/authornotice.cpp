// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "authornotice.h"

#include "programinfo.h"

#include <QMessageBox>

void showAuthorNotice(QWidget *owner)
{
    const QString text = QString::fromUtf8(AuthorNotice::Text).arg(QLatin1StringView(ProgramInfo::WebAddress));
    QMessageBox notice(QMessageBox::Information, QStringLiteral("Авторские права"), text, QMessageBox::Ok, owner);
    // Set explicitly, so the markup in the text is rendered as layout and does not depend on Qt
    // guessing the format from the content.
    notice.setTextFormat(Qt::RichText);
    notice.exec();
}
