// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <optional>

class QPageLayout;
class QPageSize;
class QPagedPaintDevice;
struct Option;

// The whole catalogue on paper: every page's diagram and tables, then the index from a type to
// its markings, laid out from the catalogue's own tables for a given paper and margins. It
// draws on any paged device: a PDF writer or a printer.

// Lengths in the chart are in units of 1/96 inch, in which one picture pixel is a whole
// number of units, so that a picture's pixels stay square and even at any printer resolution.
namespace Chart {
inline constexpr int UnitsPerInch = 96;
// The PDF's title and the print job's name.
inline constexpr char DocumentName[] = "Morvane — таблица";
} // namespace Chart

// One thing on a chart page, with the box it may fill, in units from the paper's upper-left corner.
struct ChartItem {
    enum class Kind : quint8 { Text, Heading, Title, Footer, Picture, Swatch };
    Kind kind;
    QRect box;
    QString text = {}; // Text, Heading, Title, Footer
    const Picture *picture = nullptr; // Picture: shown from `from` on, `scale` units to its pixel
    QPoint from = {};
    int scale = 1;
    QList<Choice> choices = {}; // Picture: what its marks show; none for its sample
    QRgb colour = 0; // Swatch
    const Option *option = nullptr; // the first item of the row that shows this option
    int linksTo = -1; // the chart page that a reference to it leads to
    QString uri = {}; // the web address that the item shows
};

struct ChartPage {
    QList<ChartItem> items;
    bool continues = false; // what the page before began: its title says "(продолжение)"
};

namespace Chart {

// Portrait, with the chart's margins.
QPageLayout pageLayout(const QPageSize &size);

// The chart's pages for paper of this size and margins; nothing reaches into the margins.
QList<ChartPage> layout(const QPageLayout &page);

// Lays the chart out for the device's paper and paints every page on it. Returns the pages it
// laid out, or nothing when the device cannot be painted on.
std::optional<QList<ChartPage>> print(QPagedPaintDevice &device);

} // namespace Chart
