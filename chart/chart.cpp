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

#include <numeric>
#include <utility>

namespace {

using Kind = ChartItem::Kind;

constexpr int TextSize = 16; // font pixel size, in units: 12 pt
constexpr int TitleSize = 20; // 15 pt
constexpr int RowHeight = 24;
constexpr int WrappedLineHeight = 20; // the lines of words broken in a table's cell
constexpr int WrappedGap = 4; // above and below them together, so that two such cells stay apart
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
// A table of more options than the twelve months goes two options a line, so that a marking's
// tables fit on one page.
constexpr int OptionsInOneColumn = 12;
// Colours that are easily told apart on paper but not on the part: the key shows each set side
// by side with their names.
const MarkingColour *const LookAlikes[][3] = {
    {&MarkingColours::Blue, &MarkingColours::LightBlue, &MarkingColours::ElectricBlue},
    {&MarkingColours::Grey, &MarkingColours::Silver, nullptr},
    {&MarkingColours::Brown, &MarkingColours::DarkBrown, nullptr},
};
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

// Words broken into lines no wider than `width`, one under the other in one item.
ChartItem wrappedItem(const QString &words, int width)
{
    const QStringList lines = wrapped(words, width);
    if (lines.size() == 1)
        return textItem(words);
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, textItem(line).box.width());
    return {.kind = Kind::Text,
            .box = {0, 0, widest, int(lines.size()) * WrappedLineHeight + RowHeight - WrappedLineHeight + WrappedGap},
            .text = lines.join(u'\n')};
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

// The part narrowed to the columns that differ from its background, the colour of its corner,
// with a column of background either side: the symbol of a row of the strip without the strip's
// width, which the widest symbol sets.
QRect inked(const Picture &picture, const QRect &part)
{
    static QHash<const Picture *, QImage> rendered;
    if (!rendered.contains(&picture))
        rendered.insert(&picture, renderPicture(picture));
    const QImage &image = rendered[&picture];
    const QRgb background = image.pixel(part.topLeft());
    int left = part.right();
    int right = part.left();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (image.pixel(x, y) != background) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    if (left > right)
        return part;
    return {QPoint(qMax(part.left(), left - 1), part.top()), QPoint(qMin(part.right(), right + 1), part.bottom())};
}

// What a person sees of an option on its page: the symbol beside it in the strip, the colour
// with its full name (as its tooltip shows it), or its caption.
Cell optionLook(const PositionGroup &group, int index, int scale)
{
    const Option &option = group.options[index];
    if (option.colour)
        return {swatchItem(*option.colour), textItem(text(option.colour->name))};
    if (group.picture)
        return {pictureItem(*group.picture->picture, inked(*group.picture->picture, symbolRow(group, index)), scale)};
    return {textItem(text(option.caption))};
}

// Each option of the group with the result it gives; where the caption is the result, as for
// the group letters, once. A symbol has its words beside it, so that one symbol in hand is
// told from another of the same shape without the two side by side. A long table goes two
// options a line, left to right and down, as it reads, with a wider gap between the two, and
// its words broken into lines where the two would not fit across `width`.
Block optionTable(const PositionGroup &group, int width)
{
    QList<QList<Cell>> records;
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        QList<Cell> record {optionLook(group, i, PictureScale)};
        record.front().front().option = &option;
        if (group.picture)
            record.append({textItem(inWords(option))});
        if (qstrcmp(option.caption, option.result) != 0)
            record.append({textItem(text(option.result))});
        records.append(record);
    }
    QList<QList<Cell>> rows = records;
    if (records.size() > OptionsInOneColumn) {
        if (group.picture) {
            // the room the words have when two records and the gap between them fill the width:
            // what the other columns leave, the left records' and the right ones'
            const qsizetype columnsOfRecord = records.front().size();
            QList<int> widths(2 * columnsOfRecord);
            for (int i = 0; i < records.size(); ++i) {
                for (qsizetype c = 0; c < columnsOfRecord; ++c) {
                    int &widest = widths[i % 2 * columnsOfRecord + c];
                    widest = qMax(widest, c == 1 ? 0 : cellWidth(records[i][c]));
                }
            }
            const int others = std::accumulate(widths.cbegin(), widths.cend(), 0);
            const int wordsWidth = (width - 2 * int(columnsOfRecord) * ColumnGap - others) / 2;
            for (QList<Cell> &record : records)
                record[1] = {wrappedItem(inWords(*record[0].front().option), wordsWidth)};
        }
        rows.clear();
        for (int i = 0; i < records.size(); i += 2)
            rows.append(records[i] + (i + 1 < records.size() ? QList<Cell> {Cell()} + records[i + 1] : QList<Cell>()));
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

// The diagram down to its lowest tag and a stub of the leads, which tell nothing more where
// the picture does not letter them; all of it where it does.
QRect diagramPart(const Picture &picture)
{
    constexpr int LeadStub = 12;
    const QRect whole(QPoint(), picture.size);
    if (picture.body == Body::None || !picture.texts.empty())
        return whole;
    int bottom = picture.bodyAt.y() + Kt26::Face.bottom() + LeadStub;
    for (const Tag &tag : picture.tags)
        bottom = qMax(bottom, tagBox(picture, tag).bottom());
    return whole.adjusted(0, 0, 0, qMin(0, bottom + 1 - whole.height()));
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
// Its leads are named only where the catalogue's own picture names them: lead orders differ
// from type to type.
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
    const ChartItem item = pictureItem(picture, diagramPart(picture), PictureScale, choices);
    Block block {item.box.width(), {}, {{item.box.height(), {item}}}};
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

// A reference to a chart page, which the PDF makes a link to it.
ChartItem pageReference(const QString &words, int chartPage)
{
    ChartItem item = textItem(words);
    item.linksTo = chartPage;
    return item;
}

// Items side by side, a space apart, centred on the line's height.
Line itemsLine(const QList<ChartItem> &items)
{
    Line line {RowHeight, {}};
    for (const ChartItem &item : items)
        line.height = qMax(line.height, item.box.height());
    int x = 0;
    for (ChartItem item : items) {
        item.box.moveTopLeft({x, (line.height - item.box.height()) / 2});
        x += item.box.width() + ItemGap;
        line.items.append(item);
    }
    return line;
}

// The types of one family of letters, as the index names them: "КП 103, КП 364".
QString typesOf(const QString &letters)
{
    QStringList names;
    for (const TypeEntry &type : TypeIndex::types()) {
        if (type.family.letters == letters)
            names.append(type.name());
    }
    return names.join(QStringLiteral(", "));
}

const QString FieldEffectLetters = QStringLiteral("КП");

// How to read the chart: how to hold the part, what the letters under leads are and what they
// are not, which page is for which marking and on which chart page each begins (`starts`, in
// tab order; each reference a link), and the order of the positions where they hold a year and
// a month.
Block key(const QList<int> &starts, int width)
{
    Block block;
    block.width = width;
    block.lines = paragraphs(
        {QStringLiteral("Держите транзистор выводами вниз, плоской стороной к себе."),
         QStringLiteral("Буквы К, Б, Э под выводами — это буквы рисунков каталога, а не правило для всех типов: "
                        "выводы у разных типов идут по-разному. Какой вывод чем служит, решает справочный лист "
                        "(datasheet) вашего типа: сверьтесь с ним перед пайкой."),
         typesOf(FieldEffectLetters)
             + QStringLiteral(" — полевые транзисторы: у них нет коллектора, базы и эмиттера, и их выводы "
                              "здесь не даны.")},
        width);
    const std::span<const MarkingPage *const> pages = Catalogue::pages();
    for (int p = 0; p < int(pages.size()); ++p) {
        QString marking = text(pages[p]->marking);
        marking.front() = marking.front().toUpper();
        QList<ChartItem> items {textItem(marking + u':')};
        const int first = p;
        while (p + 1 < int(pages.size()) && qstrcmp(pages[p + 1]->marking, pages[p]->marking) == 0)
            ++p;
        for (int each = first; each <= p; ++each) {
            if (each > first)
                items.append(textItem(QStringLiteral("и")));
            const QString end = each == p ? QStringLiteral(".") : QString();
            items.append(pageReference(onPage(*pages[each], starts.value(each)) + end, starts.value(each)));
        }
        block.lines.append(itemsLine(items));
    }
    QStringList orders;
    for (const MarkingPage *page : pages) {
        QStringList titles;
        for (const PositionGroup &group : page->groups)
            titles.append(text(group.title));
        if (std::any_of(
                page->groups.begin(), page->groups.end(), [](const PositionGroup &g) { return position(g) > 2; }))
            orders.append(QStringLiteral("Позиции на странице «%1»: %2.")
                              .arg(text(page->tab), titles.join(QStringLiteral(", "))));
    }
    block.lines.append(paragraphs(orders, width));
    return block;
}

// The colours that print and look alike, each set on a line of its own, side by side.
Block lookAlikes()
{
    Block block;
    block.heading = {headingLine(QStringLiteral("Похожие цвета: сравните с деталью бок о бок"))};
    block.width = block.heading.front().items.front().box.width();
    for (const auto &colours : LookAlikes) {
        Line line {SwatchSize.height() + ItemGap, {}};
        int x = 0;
        for (const MarkingColour *colour : colours) {
            if (!colour)
                continue;
            for (ChartItem item : {swatchItem(*colour), textItem(text(colour->name))}) {
                item.box.moveTopLeft({x, (SwatchSize.height() - item.box.height()) / 2});
                x += item.box.width() + ItemGap;
                line.items.append(item);
            }
            x += ColumnGap; // a wider gap after each name
        }
        block.width = qMax(block.width, line.items.constLast().box.right() + 1);
        block.lines.append(line);
    }
    return block;
}

// The type's markings, one entry for each chart page they stand on: a link to the page, with
// the page's tab and the chart page's number, then the options as the page shows them, a
// symbol with its words, broken into lines where they would not fit beside it in `width`; marked
// bodies by their numbers, each with the group letters its result adds or «без буквы».
QList<Cell> typeEntries(const TypeEntry &type, const QHash<const Option *, int> &chartPageOf, int width)
{
    QList<Cell> entries;
    const MarkingPage *lastPage = nullptr;
    int lastChartPage = -1;
    QStringList numbers;
    const auto endBodies = [&] {
        for (int i = 0; i < numbers.size(); ++i)
            entries.last().append(textItem(numbers[i] + (i + 1 < numbers.size() ? QStringLiteral(",") : QString())));
        numbers.clear();
    };
    if (type.family.letters == FieldEffectLetters)
        entries.append({textItem(QStringLiteral("полевой транзистор, выводы здесь не даны;"))});
    for (const OptionRef &ref : type.options) {
        const int chartPage = chartPageOf.value(&ref.option());
        if (ref.page != lastPage || chartPage != lastChartPage) {
            endBodies();
            entries.append({pageReference(onPage(*ref.page, chartPage) + u':', chartPage)});
            lastPage = ref.page;
            lastChartPage = chartPage;
        }
        const QString rest = designation(text(ref.option().result)).rest;
        if (ref.option().picture)
            numbers.append(
                QStringLiteral("№ %1 %2").arg(ref.index + 1).arg(rest.isEmpty() ? QStringLiteral("без буквы") : rest));
        else
            entries.last().append(optionLook(*ref.group, ref.index, PictureScale));
        if (ref.group->picture)
            entries.last().append(wrappedItem(inWords(ref.option()), width - cellWidth(entries.last()) - ItemGap));
    }
    endBodies();
    return entries;
}

// Every type in designation order, with the space and then without it, as pages write it
// either way; each with its entries in lines as wide as the page, an entry's first item with
// its page; a type's lines stay together.
Block typeIndex(const QHash<const Option *, int> &chartPageOf, int width)
{
    const auto nameOf = [](const TypeEntry &type) {
        return QStringLiteral("%1 (%2)").arg(type.name(), type.family.letters + type.family.digits);
    };
    int nameWidth = 0;
    for (const TypeEntry &type : TypeIndex::types())
        nameWidth = qMax(nameWidth, textItem(nameOf(type)).box.width());
    const int entriesX = nameWidth + ColumnGap;
    Block block;
    block.width = width;
    ChartItem where = textItem(QStringLiteral("Где стоит"), Kind::Heading);
    where.box.moveLeft(entriesX);
    block.heading = {{RowHeight, {textItem(QStringLiteral("Тип"), Kind::Heading), where}}};
    for (const TypeEntry &type : TypeIndex::types()) {
        // the entries' items in lines, each item placed across, then each line down
        QList<QList<ChartItem>> rows(1);
        int x = entriesX;
        for (const Cell &entry : typeEntries(type, chartPageOf, width - entriesX)) {
            // a whole entry on the next line where it does not fit on this one; one too long for a
            // line goes on after any of its items but its page
            const int whole = cellWidth(entry);
            const int lead = entry.front().box.width() + (entry.size() > 1 ? ItemGap + entry[1].box.width() : 0);
            for (int i = 0; i < entry.size(); ++i) {
                ChartItem item = entry[i];
                const int needed = i == 0 ? (whole <= width - entriesX ? whole : lead) : item.box.width();
                if (x > entriesX && x + needed > width) {
                    rows.append(QList<ChartItem>());
                    x = entriesX;
                }
                item.box.moveLeft(x);
                x += item.box.width() + ItemGap;
                rows.last().append(item);
            }
            x += ColumnGap - ItemGap;
        }
        Line line {0, {textItem(nameOf(type))}};
        for (const QList<ChartItem> &row : std::as_const(rows)) {
            int height = RowHeight;
            for (const ChartItem &item : row)
                height = qMax(height, item.box.height());
            if (line.height == 0)
                line.items.front().box.moveTop((height - RowHeight) / 2); // on the first line's middle
            for (ChartItem item : row) {
                item.box.moveTop(line.height + (height - item.box.height()) / 2);
                line.items.append(item);
            }
            line.height += height + ItemGap;
        }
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

    // A block that would break across pages where it comes, or would start a line of blocks
    // while room is left beside what is placed, but fits whole on a page, waits while the blocks
    // after it fill the room beside and under what is placed; the section's end places it, on a
    // page of its own where it must.
    void place(const Block &block)
    {
        if ((breaksHere(block) || !fitsAcross(block)) && height(block) <= m_area.height() - (TitleHeight + TitleGap))
            m_waiting.append(block);
        else
            placeNow(block);
    }

    void endSection()
    {
        for (const Block &block : std::exchange(m_waiting, {})) {
            if (breaksHere(block))
                continuePage();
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
            address.uri = QStringLiteral("https://") + address.text + u'/';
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
                continuePage();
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

    void continuePage()
    {
        newPage(m_title + QStringLiteral(" (продолжение)"));
        m_pages.last().continues = true;
    }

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
        // a wrapped item's lines one under the other
        if (const QStringList lines = item.text.split(u'\n'); lines.size() > 1) {
            for (int i = 0; i < lines.size(); ++i) {
                const QRect line(item.box.left(),
                                 item.box.top() + WrappedGap / 2 + i * WrappedLineHeight,
                                 item.box.width(),
                                 RowHeight);
                painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[i]);
            }
        } else {
            painter.drawText(item.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
        }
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
        // on a page of its own, so that each marking's tables have a page of theirs
        flow.startSection(QStringLiteral("Как читать таблицу"));
        flow.place(key(starts, content.width()));
        flow.place(lookAlikes());
        flow.endSection();
        for (const MarkingPage *markingPage : Catalogue::pages()) {
            flow.startSection(text(markingPage->heading));
            for (const PlacedPicture &picture : markingPage->pictures)
                flow.place(diagram(*markingPage, picture));
            for (const PositionGroup &group : markingPage->groups) {
                if (group.options.front().picture)
                    flow.place(bodyGrid(group, content.width()));
                else
                    flow.place(optionTable(group, content.width()));
            }
            flow.endSection();
        }
        const QHash<const Option *, int> chartPageOf = flow.pagesOfOptions();
        flow.startSection(QStringLiteral("Указатель по типам"));
        flow.place(typeIndex(chartPageOf, content.width()));
        flow.endSection();
        const QList<int> markingStarts = flow.starts().mid(1, qsizetype(Catalogue::pages().size()));
        const bool settled = markingStarts == starts;
        starts = markingStarts;
        pages = flow.finish();
        if (settled)
            break;
    }
    return pages;
}

std::optional<QList<ChartPage>> print(QPagedPaintDevice &device)
{
    // the chart's margins at least; a printer may need wider ones, and a person may choose them
    const QMarginsF chosen = device.pageLayout().margins(QPageLayout::Millimeter);
    device.setPageMargins({qMax(chosen.left(), MarginsMillimetres.left()),
                           qMax(chosen.top(), MarginsMillimetres.top()),
                           qMax(chosen.right(), MarginsMillimetres.right()),
                           qMax(chosen.bottom(), MarginsMillimetres.bottom())},
                          QPageLayout::Millimeter);
    const QPageLayout page = device.pageLayout();
    QList<ChartPage> pages = layout(page);
    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;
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
    if (!painter.end())
        return std::nullopt;
    return pages;
}

} // namespace Chart
