// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlfile.h"

#include "classiclook.h"
#include "fonts.h"
#include "outputfile.h"
#include "programinfo.h"
#include "terminal.h"
#include "webpage.h"

#include <QFont>
#include <QGuiApplication>

namespace {

int cannotWrite(const QString &path, const QString &reason)
{
    printProblem("не удалось записать страницу", "cannot write the page", path + QStringLiteral(": ") + reason);
    return 1;
}

} // namespace

int writeHtmlFile(const QString &path, const char *command)
{
    // opened first, so that a file that cannot be written is the one thing said
    OutputFile file(path);
    if (!file.open())
        return cannotWrite(path, file.errorString());

#ifndef Q_OS_WIN // no display is needed; Windows always has its own
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // nothing of the command line but the program's name, as for the chart
    int argc = 1;
    char *argv[] = {const_cast<char *>(command), nullptr};
    const QGuiApplication app(argc, argv);
    // the signs a diagram shows that the bodies' own lettering lacks are set in the windows' font,
    // so that the page's diagrams draw what the window's do
    Fonts::provideSansSerif();
    QGuiApplication::setFont(classicFont());
    if (file.device().write(WebPage::html(QString::fromLatin1(ProgramInfo::Title))) < 0) {
        file.cancel();
        return cannotWrite(path, file.device().errorString());
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return 0;
}
