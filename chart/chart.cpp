// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart.h"

#include "catalogue.h"
#include "fonts.h"
#include "markingcolours.h"
#include "palette.h"
#include "picture.h"
#include "picturepainter.h"
#include "programinfo.h"
#include "typeindex.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

namespace {

using Kind = ChartItem::Kind;

constexpr int TextSize = 12; // font pixel size, in units
constexpr int TitleSize = 18;
constexpr int RowHeight = 18;
constexpr int TitleHeight = 24;
constexpr int TitleGap = 12;
constexpr int ItemGap = 4; // between the items of one cell
constexpr int ColumnGap = 12;
constexpr int BlockGap = 24; // between tables side by side, and between lines of tables
constexpr int FooterGap = 12;
constexpr int PictureScale = 2; // diagrams and bodies; the symbols keep the size of their row
constexpr QMarginsF MarginsMillimetres {12, 12, 12, 12};
// Text is measured this many times larger, where the font's advances are as exact as on paper.
constexpr int MeasureScale = 100;

QFont chartFont(Kind kind, int scale = 1)
{
    QFont font;
    font.setFamilies(Fonts::sansSerif());
    font.setPixelSize((kind == Kind::Title ? TitleSize : TextSize) * scale);
    font.setBold(kind == Kind::Heading || kind == Kind::Title);
    // unhinted, so that the widths measured here hold at any printer resolution
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ChartItem textItem(const QString &words, Kind kind = Kind::Text)
{
    const qreal width = QFontMetricsF(chartFont(kind, MeasureScale)).horizontalAdvance(words) / MeasureScale;
    return {
        .kind = kind, .box = {0, 0, qCeil(width) + 1, kind == Kind::Title ? TitleHeight : RowHeight}, .text = words};
}

ChartItem pictureItem(const Picture &picture, const QRect &part, int scale)
{
    return {.kind = Kind::Picture,
            .box = {QPoint(), part.size() * scale},
            .picture = &picture,
            .from = part.topLeft(),
            .scale = scale};
}

ChartItem swatchItem(const MarkingColour &colour)
{
    return {.kind = Kind::Swatch, .box = {QPoint(), MarkingColours::SwatchSize}, .colour = colour.rgb};
}

// Items side by side; their boxes are sizes until a row places them.
using Cell = QList<ChartItem>;

int cellWidth(const Cell &cell)
{
    int width = 0;
    for (const ChartItem &item : cell)
        width += item.box.width() + (width ? ItemGap : 0);
    return width;
}

// A line of a block; the boxes of its items are relative to its upper-left corner.
struct Line {
    int height = 0;
    QList<ChartItem> items;
};

// A table, or a grid of bodies: what heads it comes again when it goes on on another page.
// The chart breaks only between lines.
struct Block {
    int width = 0;
    QList<Line> heading;
    QList<Line> lines;
};

// Lines of cells in columns as wide as their widest cell, each item centred on its line's height.
QList<Line> columns(const QList<QList<Cell>> &rows, int &width)
{
    QList<int> widths;
    for (const QList<Cell> &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (i == widths.size())
                widths.append(0);
            widths[i] = qMax(widths[i], cellWidth(row[i]));
        }
    }
    width = 0;
    for (const int column : widths)
        width += column + (width ? ColumnGap : 0);

    QList<Line> lines;
    for (const QList<Cell> &row : rows) {
        Line line {RowHeight, {}};
        for (const Cell &cell : row) {
            for (const ChartItem &item : cell)
                line.height = qMax(line.height, item.box.height());
        }
        int x = 0;
        for (int i = 0; i < row.size(); ++i) {
            int itemX = x;
            for (ChartItem item : row[i]) {
                item.box.moveTopLeft({itemX, (line.height - item.box.height()) / 2});
                itemX += item.box.width() + ItemGap;
                line.items.append(item);
            }
            x += widths[i] + ColumnGap;
        }
        lines.append(line);
    }
    return lines;
}

Line headingLine(const QString &words)
{
    return {RowHeight, {textItem(words, Kind::Heading)}};
}

// What a person sees of an option on its page: the symbol beside it in the strip, the colour
// with its full name (as its tooltip shows it), or its caption.
Cell optionLook(const PositionGroup &group, int index)
{
    const Option &option = group.options[index];
    if (option.colour)
        return {swatchItem(*option.colour), textItem(text(option.colour->name))};
    if (group.picture)
        return {pictureItem(*group.picture->picture, symbolRow(group, index), 1)};
    return {textItem(text(option.caption))};
}

// Each option of the group with the result it gives; where the caption is the result, as for
// the group letters, once.
Block optionTable(const PositionGroup &group)
{
    QList<QList<Cell>> rows;
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        QList<Cell> row {optionLook(group, i)};
        if (qstrcmp(option.caption, option.result) != 0)
            row.append({textItem(text(option.result))});
        rows.append(row);
    }
    Block block;
    block.heading = {headingLine(text(group.title))};
    block.lines = columns(rows, block.width);
    block.width = qMax(block.width, block.heading.front().items.front().box.width());
    return block;
}

// Bodies in lines of as many as fit, each with its number and result under it.
Block bodyGrid(const PositionGroup &group, int areaWidth)
{
    QList<Cell> cells;
    int cellWidth = 0;
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        const Cell cell {pictureItem(*option.picture, QRect(QPoint(), option.picture->size), PictureScale),
                         textItem(QStringLiteral("№ %1").arg(i + 1)),
                         textItem(text(option.result))};
        for (const ChartItem &item : cell)
            cellWidth = qMax(cellWidth, item.box.width());
        cells.append(cell);
    }
    const int perLine = qMax(1, (areaWidth + ColumnGap) / (cellWidth + ColumnGap));
    Block block;
    block.width = perLine * (cellWidth + ColumnGap) - ColumnGap;
    for (int i = 0; i < cells.size(); ++i) {
        if (i % perLine == 0)
            block.lines.append(Line());
        Line &line = block.lines.last();
        const int x = i % perLine * (cellWidth + ColumnGap);
        int y = 0;
        for (ChartItem item : cells[i]) {
            item.box.moveTopLeft({x, y});
            y += item.box.height();
            line.items.append(item);
        }
        line.height = qMax(line.height, y + ColumnGap);
    }
    return block;
}

// The page's diagram, where its marks stand on the body.
Block diagram(const PlacedPicture &placed)
{
    const Picture &picture = *placed.picture;
    const ChartItem item = pictureItem(picture, QRect(QPoint(), picture.size), PictureScale);
    return {item.box.width(), {}, {{item.box.height(), {item}}}};
}

// The type's options on the page, as the page shows them; marked bodies by their numbers.
Cell typeOnPage(const TypeEntry &type, const MarkingPage &page)
{
    Cell cell;
    QStringList numbers;
    for (const OptionRef &ref : type.options) {
        if (ref.page != &page)
            continue;
        if (ref.option().picture)
            numbers.append(QString::number(ref.index + 1));
        else
            cell.append(optionLook(*ref.group, ref.index));
    }
    if (!numbers.isEmpty())
        cell.append(textItem(QStringLiteral("№ ") + numbers.join(QStringLiteral(", "))));
    return cell;
}

// Every type in designation order, one line each, with its markings page by page.
Block typeIndex()
{
    QList<QList<Cell>> rows;
    QList<Cell> titles {{textItem(QStringLiteral("Тип"), Kind::Heading)}};
    for (const MarkingPage *page : Catalogue::pages())
        titles.append({textItem(text(page->tab), Kind::Heading)});
    rows.append(titles);
    for (const TypeEntry &type : TypeIndex::types()) {
        QList<Cell> row {{textItem(type.name())}};
        for (const MarkingPage *page : Catalogue::pages())
            row.append(typeOnPage(type, *page));
        rows.append(row);
    }
    Block block;
    block.lines = columns(rows, block.width);
    block.heading = {block.lines.takeFirst()};
    return block;
}

// Fills pages with blocks: side by side while they fit across, then on a new line of blocks;
// a block that does not fit down goes on on a new page below its heading.
class PageFlow
{
public:
    explicit PageFlow(const QRect &content)
        : m_content(content)
        , m_area(content.adjusted(0, 0, 0, -(RowHeight + FooterGap)))
    { }

    void startSection(const QString &title)
    {
        m_title = title;
        newPage(m_title);
    }

    void place(const Block &block)
    {
        if (m_x > m_area.left() && m_x + block.width > m_area.right() + 1)
            newShelf();
        int y = m_top;
        const int headingHeight = height(block.heading);
        for (int i = 0; i < block.lines.size(); ++i) {
            const int needed = block.lines[i].height + (i == 0 ? headingHeight : 0);
            if (y + needed > m_area.bottom() + 1 && !pageIsEmpty()) {
                newPage(m_title + QStringLiteral(" (продолжение)"));
                y = m_top;
            }
            if (i == 0 || y == m_top)
                y = put(block.heading, y);
            y = put({block.lines[i]}, y);
        }
        m_shelfBottom = qMax(m_shelfBottom, y);
        m_x += block.width + BlockGap;
    }

    QList<ChartPage> finish()
    {
        const int y = m_content.bottom() + 1 - RowHeight;
        for (int i = 0; i < m_pages.size(); ++i) {
            QList<ChartItem> &items = m_pages[i].items;
            ChartItem version
                = textItem(QStringLiteral("Morvane %1").arg(QLatin1StringView(ProgramInfo::Version)), Kind::Footer);
            version.box.moveTopLeft({m_content.left(), y});
            ChartItem number = textItem(QStringLiteral("стр. %1 из %2").arg(i + 1).arg(m_pages.size()), Kind::Footer);
            number.box.moveTopLeft({m_content.center().x() - number.box.width() / 2, y});
            ChartItem address = textItem(QString::fromLatin1(ProgramInfo::WebAddress), Kind::Footer);
            address.box.moveTopLeft({m_content.right() + 1 - address.box.width(), y});
            items << version << number << address;
        }
        return m_pages;
    }

private:
    static int height(const QList<Line> &lines)
    {
        int sum = 0;
        for (const Line &line : lines)
            sum += line.height;
        return sum;
    }

    bool pageIsEmpty() const { return m_pages.last().items.size() == 1; } // only its title

    void newPage(const QString &title)
    {
        ChartItem heading = textItem(title, Kind::Title);
        heading.box.moveTopLeft(m_area.topLeft());
        m_pages.append({{heading}});
        m_top = m_area.top() + TitleHeight + TitleGap;
        m_shelfBottom = m_top;
        m_x = m_area.left();
    }

    void newShelf()
    {
        m_top = m_shelfBottom + BlockGap;
        m_x = m_area.left();
    }

    // The lines one under the other from y on, at the current x; returns where they end.
    int put(const QList<Line> &lines, int y)
    {
        for (const Line &line : lines) {
            for (ChartItem item : line.items) {
                item.box.translate(m_x, y);
                m_pages.last().items.append(item);
            }
            y += line.height;
        }
        return y;
    }

    QRect m_content;
    QRect m_area; // above the footer
    QList<ChartPage> m_pages;
    QString m_title;
    int m_x = 0;
    int m_top = 0; // of the current line of blocks
    int m_shelfBottom = 0;
};

void paintSwatch(QPainter &painter, const QRect &box, QRgb colour)
{
    // a black edge, so that white and silver show too
    painter.fillRect(box, QColor(Palette::Black));
    painter.fillRect(box.adjusted(1, 1, -1, -1), QColor(colour));
}

void paintItem(QPainter &painter, const ChartItem &item)
{
    switch (item.kind) {
    case Kind::Text:
    case Kind::Heading:
    case Kind::Title:
    case Kind::Footer:
        painter.setFont(chartFont(item.kind));
        painter.setPen(Qt::black);
        painter.drawText(item.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
        return;
    case Kind::Picture:
        painter.save();
        painter.translate(item.box.topLeft());
        painter.scale(item.scale, item.scale);
        painter.setClipRect(QRect(QPoint(), item.box.size() / item.scale));
        painter.translate(-item.from);
        paintPicture(painter, *item.picture);
        painter.restore();
        return;
    case Kind::Swatch:
        paintSwatch(painter, item.box, item.colour);
        return;
    }
}

} // namespace

namespace Chart {

QPageLayout pageLayout(const QPageSize &size)
{
    return {size, QPageLayout::Portrait, MarginsMillimetres, QPageLayout::Millimeter};
}

QList<ChartPage> layout(const QPageLayout &page)
{
    const QRect content = page.paintRectPixels(UnitsPerInch);
    PageFlow flow(content);
    for (const MarkingPage *markingPage : Catalogue::pages()) {
        flow.startSection(text(markingPage->heading));
        for (const PlacedPicture &picture : markingPage->pictures)
            flow.place(diagram(picture));
        for (const PositionGroup &group : markingPage->groups) {
            if (group.options.front().picture)
                flow.place(bodyGrid(group, content.width()));
            else
                flow.place(optionTable(group));
        }
    }
    flow.startSection(QStringLiteral("Указатель по типам"));
    flow.place(typeIndex());
    return flow.finish();
}

bool print(QPagedPaintDevice &device)
{
    // the chart's margins at least; a printer may need wider ones, and a person may choose them
    const QMarginsF chosen = device.pageLayout().margins(QPageLayout::Millimeter);
    device.setPageMargins({qMax(chosen.left(), MarginsMillimetres.left()),
                           qMax(chosen.top(), MarginsMillimetres.top()),
                           qMax(chosen.right(), MarginsMillimetres.right()),
                           qMax(chosen.bottom(), MarginsMillimetres.bottom())},
                          QPageLayout::Millimeter);
    const QPageLayout page = device.pageLayout();
    const QList<ChartPage> pages = layout(page);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // the painter starts at the corner of the printable area; the chart counts from the paper's
    const int resolution = device.logicalDpiX();
    painter.translate(-page.paintRectPixels(resolution).topLeft());
    const qreal scale = qreal(resolution) / UnitsPerInch;
    painter.scale(scale, scale);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        for (const ChartItem &item : pages[i].items)
            paintItem(painter, item);
    }
    return painter.end();
}

} // namespace Chart
