// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartfile.h"

#include "chart.h"
#include "fonts.h"
#include "programinfo.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int WriteErrorStatus = 1;

// In the program's language and in English, for whoever reads the terminal.
int cannotWrite(const QString &path, const QString &reason)
{
    const QString line = QStringLiteral("%1: не удалось записать %2; cannot write %2: %3\n")
                             .arg(QLatin1StringView(ProgramInfo::Command), path, reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return WriteErrorStatus;
}

} // namespace

int writeChartFile(const QString &path, int argc, char **argv)
{
    // written beside the file under another name and renamed over it once complete; opened
    // first, so that a file that cannot be written is the one thing said
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    Fonts::provideSansSerif();
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(Chart::pageLayout(QPageSize(QPageSize::A4)));
        writer.setTitle(QString::fromLatin1(ProgramInfo::Title));
        writer.setCreator(QString::fromLatin1(ProgramInfo::Title));
        if (!Chart::print(writer)) {
            file.cancelWriting();
            return cannotWrite(path, QStringLiteral("the PDF writer failed"));
        }
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return 0;
}
