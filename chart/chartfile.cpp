// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartfile.h"

#include "chart.h"
#include "headlessfile.h"
#include "programinfo.h"

#include <QPageLayout>
#include <QPdfWriter>

int writeChartFile(const QString &path, const char *command)
{
    return writeWithoutWindow(path, command, Say::CannotWriteChart, [](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setPageLayout(Chart::pageLayout(QPageSize(QPageSize::A4)));
        writer.setTitle(QString::fromUtf8(Chart::DocumentName));
        writer.setCreator(QString::fromLatin1(ProgramInfo::Title));
        return Chart::print(writer) ? Message() : said(Say::PdfWriterFailed);
    });
}
