// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlfile.h"

#include "programinfo.h"
#include "terminal.h"
#include "webpage.h"

#include <QSaveFile>

int writeHtmlFile(const QString &path)
{
    // written beside the file under another name and renamed over it once complete
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WebPage::html(QString::fromLatin1(ProgramInfo::Title))) < 0
        || !file.commit()) {
        printProblem(
            "не удалось записать страницу", "cannot write the page", path + QStringLiteral(": ") + file.errorString());
        return 1;
    }
    return 0;
}
