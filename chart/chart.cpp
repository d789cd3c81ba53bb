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
#include "slotmenu.h"
#include "typeindex.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

#include <utility>

namespace {

using Kind = ChartItem::Kind;

constexpr int TextSize = 16; // font pixel size, in units: 12 pt
constexpr int TitleSize = 20; // 15 pt
constexpr int RowHeight = 24;
constexpr int TitleHeight = 32;
constexpr int TitleGap = 12;
constexpr int ItemGap = 6; // between the items of one cell
constexpr int ColumnGap = 16;
constexpr int BlockGap = 24; // between tables side by side, and between lines of tables
constexpr int FooterGap = 12;
constexpr int PictureScale = 2; // diagrams, bodies and symbols in their tables
constexpr QSize SwatchSize {40, 24}; // 10.6 × 6.4 mm, a patch that reads at arm's length
constexpr int BodyCellWidth = 124; // a marked body with its words under it
constexpr QMarginsF MarginsMillimetres {12, 12, 12, 12};
// The diagram's leads from left to right, where its picture does not name them.
const char *const LeadLetters[] = {"К", "Б", "Э"};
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

qreal textWidth(const QString &words, Kind kind)
{
    return QFontMetricsF(chartFont(kind, MeasureScale)).horizontalAdvance(words) / MeasureScale;
}

ChartItem textItem(const QString &words, Kind kind = Kind::Text)
{
    return {.kind = kind,
            .box = {0, 0, qCeil(textWidth(words, kind)) + 1, kind == Kind::Title ? TitleHeight : RowHeight},
            .text = words};
}

// The words in lines no wider than `width`, broken between words.
QStringList wrapped(const QString &words, int width)
{
    QStringList lines;
    for (const QString &word : words.split(u' ')) {
        if (!lines.isEmpty() && textWidth(lines.last() + u' ' + word, Kind::Text) + 1 <= width)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    return lines;
}

ChartItem pictureItem(const Picture &picture, const QRect &part, int scale, const QList<Choice> &choices = {})
{
    return {.kind = Kind::Picture,
            .box = {QPoint(), part.size() * scale},
            .picture = &picture,
            .from = part.topLeft(),
            .scale = scale,
            .choices = choices};
}

ChartItem swatchItem(const MarkingColour &colour)
{
    return {.kind = Kind::Swatch, .box = {QPoint(), SwatchSize}, .colour = colour.rgb};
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
Cell optionLook(const PositionGroup &group, int index, int scale)
{
    const Option &option = group.options[index];
    if (option.colour)
        return {swatchItem(*option.colour), textItem(text(option.colour->name))};
    if (group.picture)
        return {pictureItem(*group.picture->picture, symbolRow(group, index), scale)};
    return {textItem(text(option.caption))};
}

// Each option of the group with the result it gives; where the caption is the result, as for
// the group letters, once. A symbol has its words beside it, so that one symbol in hand is
// told from another of the same shape without the two side by side.
Block optionTable(const PositionGroup &group)
{
    QList<QList<Cell>> rows;
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        QList<Cell> row {optionLook(group, i, PictureScale)};
        row.front().front().option = &option;
        if (group.picture)
            row.append({textItem(inWords(option))});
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

// Bodies in lines of as many as fit, each with its number, its result and, for paper printed
// without colour, what it carries in words under it.
Block bodyGrid(const PositionGroup &group, int areaWidth)
{
    QList<Cell> cells;
    int cellWidth = BodyCellWidth;
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        Cell cell {pictureItem(*option.picture, QRect(QPoint(), option.picture->size), PictureScale),
                   textItem(QStringLiteral("№ %1").arg(i + 1)),
                   textItem(text(option.result))};
        cell.front().option = &option;
        for (const QString &line : wrapped(inWords(option), BodyCellWidth))
            cell.append(textItem(line));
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

// The option of the group that the diagram's example shows: the first whose paint, if it has
// one, is light, so that it shows on the brown face and on the black top, and on paper without
// colour.
const Option &exampleOption(const PositionGroup &group)
{
    for (const Option &option : group.options) {
        if (!option.colour || qGray(option.colour->rgb) >= 128)
            return option;
    }
    return group.options.front();
}

// The page's diagram, where its marks stand on the body, showing a real marking with the answer
// it gives under it, rather than its sample, whose colours are the window's and in no table.
// Under a body whose picture does not name its leads, their letters.
Block diagram(const MarkingPage &page, const PlacedPicture &placed)
{
    const Picture &picture = *placed.picture;
    QList<Choice> choices(qsizetype(picture.marks.size()));
    QStringList results(qsizetype(page.results.size()));
    for (const PositionGroup &group : page.groups) {
        if (position(group) > 0) {
            const Option &example = exampleOption(group);
            choices[position(group) - 1] = choiceOf(group, example);
            results[group.slot] = text(example.result);
        }
    }
    const ChartItem item = pictureItem(picture, QRect(QPoint(), picture.size), PictureScale, choices);
    Block block {item.box.width(), {}, {{item.box.height(), {item}}}};
    if (picture.body == Body::Standard && picture.texts.empty()) {
        Line leads {RowHeight, {}};
        for (int lead = 0; lead < int(std::size(LeadLetters)); ++lead) {
            ChartItem letter = textItem(text(LeadLetters[lead]));
            const int centre = (picture.bodyAt.x() + Kt26::leadCentre(lead)) * PictureScale;
            letter.box.moveTopLeft({centre - letter.box.width() / 2, 0});
            leads.items.append(letter);
        }
        block.lines.append(leads);
    }
    const ChartItem example = textItem(QStringLiteral("Пример: ") + resultLine(page.results, results));
    block.lines.append({RowHeight, {example}});
    block.width = qMax(block.width, example.box.width());
    return block;
}

// Lines of words, each broken to the width.
QList<Line> paragraphs(const QStringList &texts, int width)
{
    QList<Line> lines;
    for (const QString &paragraph : texts) {
        for (const QString &line : wrapped(paragraph, width))
            lines.append({RowHeight, {textItem(line)}});
    }
    return lines;
}

QString onPage(const MarkingPage &page, int chartPage)
{
    return QStringLiteral("«%1», стр. %2").arg(text(page.tab)).arg(chartPage + 1);
}

// How to read the chart: how to hold the part, which page is for which marking, on which chart
// page each begins (`starts`, in tab order), and the order of the positions where they hold a
// year and a month.
Block key(const QList<int> &starts, int width)
{
    QStringList texts {QStringLiteral("Держите транзистор выводами вниз, плоской стороной к себе."),
                       QStringLiteral("Выводы слева направо: К — коллектор, Б — база, Э — эмиттер.")};
    const std::span<const MarkingPage *const> pages = Catalogue::pages();
    for (int p = 0; p < int(pages.size()); ++p) {
        QStringList where {onPage(*pages[p], starts.value(p))};
        while (p + 1 < int(pages.size()) && qstrcmp(pages[p + 1]->marking, pages[p]->marking) == 0) {
            ++p;
            where.append(onPage(*pages[p], starts.value(p)));
        }
        QString marking = text(pages[p]->marking);
        marking.front() = marking.front().toUpper();
        texts.append(marking + QStringLiteral(": ") + where.join(QStringLiteral(" и ")) + u'.');
    }
    for (const MarkingPage *page : pages) {
        QStringList titles;
        for (const PositionGroup &group : page->groups)
            titles.append(text(group.title));
        if (std::any_of(
                page->groups.begin(), page->groups.end(), [](const PositionGroup &g) { return position(g) > 2; }))
            texts.append(QStringLiteral("Позиции на странице «%1»: %2.")
                             .arg(text(page->tab), titles.join(QStringLiteral(", "))));
    }
    Block block;
    block.width = width;
    block.heading = {headingLine(QStringLiteral("Как читать таблицу"))};
    block.lines = paragraphs(texts, width);
    return block;
}

// The type's markings, one entry for each chart page they stand on: the page's tab and the
// chart page's number, then the options as the page shows them; marked bodies by their numbers
// and the group letters their results add.
QList<Cell> typeEntries(const TypeEntry &type, const QHash<const Option *, int> &chartPageOf)
{
    QList<Cell> entries;
    const MarkingPage *lastPage = nullptr;
    int lastChartPage = -1;
    QStringList numbers;
    const auto endBodies = [&] {
        if (!numbers.isEmpty())
            entries.last().append(textItem(QStringLiteral("№ ") + numbers.join(QStringLiteral(", "))));
        numbers.clear();
    };
    for (const OptionRef &ref : type.options) {
        const int chartPage = chartPageOf.value(&ref.option());
        if (ref.page != lastPage || chartPage != lastChartPage) {
            endBodies();
            entries.append({textItem(onPage(*ref.page, chartPage) + u':')});
            lastPage = ref.page;
            lastChartPage = chartPage;
        }
        if (ref.option().picture)
            numbers.append(
                QStringLiteral("%1 %2").arg(ref.index + 1).arg(designation(text(ref.option().result)).rest).trimmed());
        else
            entries.last().append(optionLook(*ref.group, ref.index, 1));
    }
    endBodies();
    return entries;
}

// Every type in designation order, written one way, each with its entries in lines as wide as
// the page; a type's lines stay together.
Block typeIndex(const QHash<const Option *, int> &chartPageOf, int width)
{
    int nameWidth = 0;
    for (const TypeEntry &type : TypeIndex::types())
        nameWidth = qMax(nameWidth, textItem(type.name()).box.width());
    const int entriesX = nameWidth + ColumnGap;
    Block block;
    block.width = width;
    ChartItem where = textItem(QStringLiteral("Где стоит"), Kind::Heading);
    where.box.moveLeft(entriesX);
    block.heading = {{RowHeight, {textItem(QStringLiteral("Тип"), Kind::Heading), where}}};
    for (const TypeEntry &type : TypeIndex::types()) {
        Line line {RowHeight, {textItem(type.name())}};
        QPoint at(entriesX, 0);
        for (const Cell &entry : typeEntries(type, chartPageOf)) {
            if (at.x() > entriesX && at.x() + cellWidth(entry) > width) {
                at = {entriesX, at.y() + RowHeight + ItemGap};
                line.height = at.y() + RowHeight;
            }
            for (ChartItem item : entry) {
                item.box.moveTopLeft({at.x(), at.y() + (RowHeight - item.box.height()) / 2});
                at.rx() += item.box.width() + ItemGap;
                line.items.append(item);
            }
            at.rx() += ColumnGap;
        }
        line.height += ItemGap;
        block.lines.append(line);
    }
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
        m_starts.append(int(m_pages.size()) - 1);
    }

    // The page each section begins on, in the order they were started.
    const QList<int> &starts() const { return m_starts; }

    // On which page the row of each option stands.
    QHash<const Option *, int> pagesOfOptions() const
    {
        QHash<const Option *, int> pages;
        for (int p = 0; p < int(m_pages.size()); ++p) {
            for (const ChartItem &item : m_pages[p].items) {
                if (item.option)
                    pages.insert(item.option, p);
            }
        }
        return pages;
    }

    // A block that would break across pages where it comes, but fits whole on one, waits while
    // the blocks after it fill the room beside and under what is placed; the section's end
    // places it, on a page of its own where it must.
    void place(const Block &block)
    {
        if (breaksHere(block) && height(block) <= m_area.height() - (TitleHeight + TitleGap))
            m_waiting.append(block);
        else
            placeNow(block);
    }

    void endSection()
    {
        for (const Block &block : std::exchange(m_waiting, {})) {
            if (breaksHere(block))
                newPage(m_title + QStringLiteral(" (продолжение)"));
            placeNow(block);
        }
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

    static int height(const Block &block) { return height(block.heading) + height(block.lines); }

    bool fitsAcross(const Block &block) const
    {
        return m_x == m_area.left() || m_x + block.width <= m_area.right() + 1;
    }

    bool breaksHere(const Block &block) const
    {
        const int top = fitsAcross(block) ? m_top : m_shelfBottom + BlockGap;
        return top + height(block) > m_area.bottom() + 1;
    }

    void placeNow(const Block &block)
    {
        if (!fitsAcross(block))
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
    QList<Block> m_waiting; // for the section's end
    QList<int> m_starts;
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
        paintPicture(painter, *item.picture, item.choices);
        paintTagOutlines(painter, *item.picture);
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
    // the key names the page each marking begins on, which only a layout finds; a second one
    // with those numbers mostly keeps them, and a third settles a number that moved a page
    const QRect content = page.paintRectPixels(UnitsPerInch);
    QList<int> starts;
    QList<ChartPage> pages;
    for (int pass = 0; pass < 3; ++pass) {
        PageFlow flow(content);
        for (const MarkingPage *markingPage : Catalogue::pages()) {
            flow.startSection(text(markingPage->heading));
            if (markingPage == Catalogue::pages().front())
                flow.place(key(starts, content.width()));
            for (const PlacedPicture &picture : markingPage->pictures)
                flow.place(diagram(*markingPage, picture));
            for (const PositionGroup &group : markingPage->groups) {
                if (group.options.front().picture)
                    flow.place(bodyGrid(group, content.width()));
                else
                    flow.place(optionTable(group));
            }
            flow.endSection();
        }
        const QHash<const Option *, int> chartPageOf = flow.pagesOfOptions();
        flow.startSection(QStringLiteral("Указатель по типам"));
        flow.place(typeIndex(chartPageOf, content.width()));
        flow.endSection();
        const QList<int> markingStarts = flow.starts().mid(0, qsizetype(Catalogue::pages().size()));
        const bool settled = markingStarts == starts;
        starts = markingStarts;
        pages = flow.finish();
        if (settled)
            break;
    }
    return pages;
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
