// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// What a PDF library (qpdf) adds to a PDF that Qt wrote, said without the chart: links, the
// outline, the document's language (Russian), its title shown, and a structure that marks each
// text object in the order painted, the page's first text a heading, its last three (the
// footer) pagination, and all else an artifact.

// A link on a page, over a box in points from the paper's upper-left corner: to the top of another
// page, or to a web address.
struct PdfLink {
    int page;
    QRectF box;
    QString words; // what the link covers, for a reader that names links
    int target = -1;
    QString uri = {};
};

// An entry of the outline, leading to the top of its page.
struct PdfBookmark {
    QString title;
    int page;
};

struct PdfNavigation {
    int pages = 0; // that the PDF has
    QList<PdfLink> links;
    QList<PdfBookmark> outline;
};

// The PDF with them; nothing when it cannot be read or has another number of pages.
std::optional<QByteArray> withPdfNavigation(const QByteArray &pdf, const PdfNavigation &navigation);
