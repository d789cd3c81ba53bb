// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlfile.h"

#include "classiclook.h"
#include "fonts.h"
#include "programinfo.h"
#include "terminal.h"
#include "webpage.h"

#include <QFont>
#include <QGuiApplication>
#include <QSaveFile>

int writeHtmlFile(const QString &path, int argc, char **argv)
{
    // the signs a diagram shows that the bodies' own lettering lacks are set in the windows' font,
    // so that the page's diagrams draw what the window's do
#ifndef Q_OS_WIN // no display is needed; Windows always has its own
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const QGuiApplication app(argc, argv);
    Fonts::provideSansSerif();
    QGuiApplication::setFont(classicFont());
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
