// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpdf.h"

#include "chart.h"
#include "headlessfile.h"
#include "outputfile.h"
#include "programinfo.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

#include <optional>

#ifdef MORVANE_PDF_NAVIGATION
#include "pdfnavigation.h"
#endif

namespace {

#ifdef MORVANE_PDF_NAVIGATION
// Makes the chart's PDF in two passes: Qt paints the pages, then the bytes it wrote are read back
// and given an outline and links taken from the same page list that was painted. One path works in
// memory and sends the result to a device; the other rereads the file the device wrote and
// replaces it. Without MORVANE_PDF_NAVIGATION the second pass returns the bytes unchanged.
constexpr qreal PointsPerUnit = 72.0 / Chart::UnitsPerInch;

QString titleOf(const ChartPage &page)
{
    for (const ChartItem &item : page.items) {
        if (item.kind == ChartItem::Kind::Title)
            return item.text;
    }
    return {};
}

// The chart's references and address as links, and its sections as the outline's entries.
PdfNavigation navigationOf(const QList<ChartPage> &chart)
{
    PdfNavigation navigation {.pages = int(chart.size()), .links = {}, .outline = {}};
    for (int p = 0; p < chart.size(); ++p) {
        // A section that runs over several pages gets one entry, to its first page.
        if (!chart[p].continues)
            navigation.outline.append({titleOf(chart[p]), p});
        for (const ChartItem &item : chart[p].items) {
            // Page 0 is a valid target; -1 means none.
            if (item.linksTo >= 0 || !item.uri.isEmpty()) {
                // At 0.75 point to a unit, a box at (40, 80) sized 96 by 16 becomes (30, 60) sized
                // 72 by 12. The size is scaled, not the bottom right corner, which QRect puts one
                // unit short.
                const QRectF box(QPointF(item.box.topLeft()) * PointsPerUnit, QSizeF(item.box.size()) * PointsPerUnit);
                navigation.links.append({p, box, item.text, item.linksTo, item.uri});
            }
        }
    }
    return navigation;
}
#endif

// Whether this build adds the navigation.
bool addsNavigation()
{
#ifdef MORVANE_PDF_NAVIGATION
    return true;
#else
    return false;
#endif
}

// The PDF that Chart::print wrote with these pages, with the navigation; nothing when it cannot
// be read.
std::optional<QByteArray> withNavigation(const QByteArray &pdf, const QList<ChartPage> &chart)
{
#ifdef MORVANE_PDF_NAVIGATION
    return withPdfNavigation(pdf, navigationOf(chart));
#else
    Q_UNUSED(chart);
    return pdf;
#endif
}

} // namespace

namespace Chart {

Message writePdf(QIODevice &device, QPageSize::PageSizeId paper)
{
    // Held in memory, so that nothing reaches the device if painting or the navigation fails.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QPdfWriter writer(&written);
    writer.setPageLayout(pageLayout(QPageSize(paper)));
    writer.setTitle(QString::fromUtf8(DocumentName));
    writer.setCreator(QString::fromLatin1(ProgramInfo::Title));
    const std::optional<QList<ChartPage>> chart = print(writer);
    if (!chart)
        return said(Say::PdfWriterFailed);
    const std::optional<QByteArray> pdf = withNavigation(written.data(), *chart);
    if (!pdf)
        return said(Say::PdfUnreadable);
    return writeAll(device, *pdf);
}

bool printAndFinish(QPagedPaintDevice &device, const QString &pdfFile)
{
    const std::optional<QList<ChartPage>> chart = print(device);
    if (!chart)
        return false;
    // With no PDF to reread, or no navigation to add, the painted chart is already the result.
    if (pdfFile.isEmpty() || !addsNavigation())
        return true;
    QFile written(pdfFile);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> pdf = withNavigation(written.readAll(), *chart);
    written.close();
    // replaced as --chart replaces a file, keeping what Qt's writer kept of it
    OutputFile file(pdfFile);
    if (!pdf || !file.open())
        return false;
    // An empty message means success; anything else cancels the replacement instead of committing
    // it.
    if (!writeAll(file.device(), *pdf).isEmpty()) {
        file.cancel();
        return false;
    }
    return file.commit();
}

} // namespace Chart
