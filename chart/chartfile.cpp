// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartfile.h"

#include "chart.h"
#include "fonts.h"
#include "outputfile.h"
#include "programinfo.h"
#include "terminal.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>

namespace {

constexpr int WriteErrorStatus = 1;

int cannotWrite(const QString &path, const QString &reason)
{
    printProblem("не удалось записать таблицу", "cannot write the chart", path + QStringLiteral(": ") + reason);
    return WriteErrorStatus;
}

} // namespace

int writeChartFile(const QString &path, const char *command)
{
    // opened first, so that a file that cannot be written is the one thing said
    OutputFile file(path);
    if (!file.open())
        return cannotWrite(path, file.errorString());

#ifndef Q_OS_WIN // no display is needed; Windows always has its own, with its fonts
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // nothing of the command line but the program's name, so that no -platform or -display
    // given for the window can make the chart look for a display
    int argc = 1;
    char *argv[] = {const_cast<char *>(command), nullptr};
    const QGuiApplication app(argc, argv);
    Fonts::provideSansSerif();
    {
        QPdfWriter writer(&file.device());
        writer.setPageLayout(Chart::pageLayout(QPageSize(QPageSize::A4)));
        writer.setTitle(QString::fromUtf8(Chart::DocumentName));
        writer.setCreator(QString::fromLatin1(ProgramInfo::Title));
        if (!Chart::print(writer)) {
            file.cancel();
            return cannotWrite(path, QStringLiteral("the PDF writer failed"));
        }
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return 0;
}
