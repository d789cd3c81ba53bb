// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages.h"

#include <QPageSize>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

// What Qt's PDF writer cannot give the chart, added by a PDF library (qpdf) to what it wrote:
// an outline with an entry for each section, links from the key and the index to the pages they
// name and from the footer's address to the web page, the document's language, and the title
// shown in the place of the file's name. A build without the library (the Windows one) writes
// the PDF as Qt does.
namespace Chart {

// Writes the chart as a PDF on the paper to `device`; returns why it could not, or nothing.
Message writePdf(QIODevice &device, QPageSize::PageSizeId paper);

// Paints the chart on the device, as Chart::print does; when `pdfFile` is the PDF the device
// writes, adds the navigation to it once written. The print preview's way to print.
bool printAndFinish(QPagedPaintDevice &device, const QString &pdfFile);

} // namespace Chart
