// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable chart, read back from the PDF it makes: its text against the catalogue's
// tables, its pictures against the pictures the windows show, and its layout on A4 and Letter;
// and the menu item that opens its print preview.
#include "catalogue.h"
#include "chart.h"
#include "chartpdf.h"
#include "fonts.h"
#include "mainwindow.h"
#include "markingcolours.h"
#include "picture.h"
#include "picturepainter.h"
#include "programinfo.h"
#include "testsupport.h"
#include "typeindex.h"

#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// pdftoppm renders at this resolution: a picture pixel is a whole square of device pixels.
constexpr int Resolution = 2 * Chart::UnitsPerInch;
constexpr int DevicePixelsPerUnit = Resolution / Chart::UnitsPerInch;

// The standard output of a poppler tool, which scripts/setup installs with poppler-utils.
QByteArray run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted()) {
        qWarning("%s is missing: ./scripts/setup installs it (poppler-utils)", qPrintable(tool));
        return {};
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed: %s",
                 qPrintable(tool),
                 qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// The chart's PDF on the paper, as `morvane --chart` writes it.
bool writeChart(const QString &path, QPageSize::PageSizeId paper)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && Chart::writePdf(file, paper).isEmpty();
}

// The PDF's objects as qpdf reads them: its JSON, version 2, object by object.
QJsonObject pdfObjects(const QString &pdf)
{
    return QJsonDocument::fromJson(run(QStringLiteral("qpdf"),
                                       {QStringLiteral("--json=2"),
                                        QStringLiteral("--json-key=qpdf"),
                                        QStringLiteral("--json-key=pages"),
                                        QStringLiteral("--json-key=outlines"),
                                        pdf}))
        .object();
}

QString title(const ChartPage &page)
{
    for (const ChartItem &item : page.items) {
        if (item.kind == ChartItem::Kind::Title)
            return item.text;
    }
    return {};
}

constexpr char IndexTitle[] = "Указатель по типам";

// What the marking pages show of the catalogue, page by page joined: each row's texts (as one
// line), pictures and swatches, without the titles, headings and footers that each page has. (The index has an
// entry for each page a type's rows stand on, and so more on smaller paper.)
QStringList contents(const QList<ChartPage> &pages)
{
    QStringList shown;
    for (const ChartPage &page : pages) {
        if (title(page).startsWith(QString::fromUtf8(IndexTitle)))
            break;
        for (const ChartItem &item : page.items) {
            if (item.kind == ChartItem::Kind::Text) // words broken where the paper's width breaks them
                shown.append(QString(item.text)
                                 .replace(u'\n', u' ')
                                 .replace(QRegularExpression(QStringLiteral("стр\\. \\d+")), QStringLiteral("стр. N")));
            else if (item.kind == ChartItem::Kind::Picture)
                shown.append(QStringLiteral("picture %1 from %2, %3")
                                 .arg(quintptr(item.picture))
                                 .arg(item.from.x())
                                 .arg(item.from.y()));
            else if (item.kind == ChartItem::Kind::Swatch)
                shown.append(QColor(item.colour).name());
        }
    }
    return shown;
}

// Runs of blanks read as one space, wherever pdftotext put them.
QString simplified(const QByteArray &utf8)
{
    return QString::fromUtf8(utf8).simplified();
}

constexpr qreal UnitsPerPoint = qreal(Chart::UnitsPerInch) / 72;

// A word as pdftotext reads it, with its box in units from the paper's corner.
struct Word {
    int page;
    QRectF box;
    QString text;
};

QList<Word> words(const QString &pdf)
{
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QList<Word> found;
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()) * UnitsPerPoint,
                             QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()) * UnitsPerPoint);
            found.append({page, box, xml.readElementText()});
        }
    }
    if (xml.hasError())
        return {};
    return found;
}

// A pixel whose eight neighbours have its colour: its device pixels carry no edge.
bool insideMark(const QImage &picture, QPoint at)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near = at + QPoint(dx, dy);
            if (!picture.rect().contains(near) || picture.pixel(near) != picture.pixel(at))
                return false;
        }
    }
    return true;
}

bool sameColour(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
}

// The smallest rectangle that holds every pixel of the colour; empty when there is none.
QRect bounds(const QImage &image, QRgb colour)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (sameColour(image.pixel(x, y), colour))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Each edge within one device pixel: anti-aliasing may take that much off a rounded mark.
bool near(const QRect &a, const QRect &b)
{
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.right() - b.right()) <= 1
        && qAbs(a.bottom() - b.bottom()) <= 1;
}

QString toString(const QRect &r)
{
    return QStringLiteral("%1, %2 %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_Chart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldKeepEveryItemInsideTheMarginsAndApart_data();
    void shouldKeepEveryItemInsideTheMarginsAndApart();
    void shouldWriteEveryPageOfTheLayout();
    void shouldHoldEveryTitleAndResultOfItsPage();
    void shouldListEveryTypeOnceInTheIndex();
    void shouldSetEveryWordInsideItsBox();
    void shouldNameEverySymbolBesideItsRow();
    void shouldSayUnderEveryMarkedBodyWhatItCarries();
    void shouldSayInTheKeyHowToReadTheChart();
    void shouldGiveNoLeadOrderAsARule();
    void shouldHoldEachMarkingsTablesOnOnePage_data();
    void shouldHoldEachMarkingsTablesOnOnePage();
    void shouldPointFromTheIndexToThePagesOfEveryType();
    void shouldFindEveryDesignationInBothSpellings();
    void shouldLinkEveryReferenceToItsPage();
    void shouldTagTheTextInReadingOrder();
    void shouldLetterPicturesAtTheBodyTextsSize();
    void shouldShowLookAlikeColoursSideBySide();
    void shouldDrawNoBitmap();
    void shouldDrawPicturesAndSwatchesAsTheWindowsDo_data();
    void shouldDrawPicturesAndSwatchesAsTheWindowsDo();
    void shouldSaySoWhenThePrintModuleIsMissing();
    void shouldOpenThePrintPreviewFromTheMenu();
    void shouldShowEveryToolbarButtonOfThePreview();

private:
    // The text of the chart pages whose title begins with `heading`: in reading order, runs of
    // blanks as one space; or as laid out, one line of text a line.
    QString sectionText(const QString &heading, bool asLaidOut = false);
    QString pageText(int page, bool asLaidOut = false);

    QTemporaryDir m_dir;
    QString m_pdf;
    QList<ChartPage> m_pages; // as laid out on A4, which the PDF is
    QRect m_content; // inside the margins
    QList<Word> m_words; // of the whole PDF
};

void tst_Chart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pdf = m_dir.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(writeChart(m_pdf, QPageSize::A4));
    m_pages = Chart::layout(Chart::pageLayout(QPageSize(QPageSize::A4)));
    QVERIFY(!m_pages.isEmpty());
    m_content = Chart::pageLayout(QPageSize(QPageSize::A4)).paintRectPixels(Chart::UnitsPerInch);
    m_words = words(m_pdf);
    QVERIFY(!m_words.isEmpty());
}

void tst_Chart::shouldKeepEveryItemInsideTheMarginsAndApart_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("A4") << QPageSize(QPageSize::A4);
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
    // where the tables and the grids of bodies go on on further pages
    QTest::newRow("A4 cut to 180 mm") << QPageSize(QSizeF(210, 180), QPageSize::Millimeter);
}

// On any paper every item lies inside the margins and off every other, and the chart holds the
// same rows and pictures as on A4: a page breaks only between them, and repeats only headings;
// only the page numbers that the key and the index give differ, and the order of tables.
void tst_Chart::shouldKeepEveryItemInsideTheMarginsAndApart()
{
    QFETCH(QPageSize, paper);
    const QPageLayout layout = Chart::pageLayout(paper);
    const QRect inside = layout.paintRectPixels(Chart::UnitsPerInch);
    const QList<ChartPage> pages = Chart::layout(layout);
    for (int p = 0; p < pages.size(); ++p) {
        const QList<ChartItem> &items = pages[p].items;
        QVERIFY2(!title(pages[p]).isEmpty(), qPrintable(QStringLiteral("page %1 has no title").arg(p + 1)));
        for (int i = 0; i < items.size(); ++i) {
            const QString where = QStringLiteral("page %1, item %2 \"%3\"").arg(p + 1).arg(i).arg(items[i].text);
            QVERIFY2(!items[i].box.isEmpty(), qPrintable(where));
            QVERIFY2(inside.contains(items[i].box), qPrintable(where + QStringLiteral(" crosses the margins")));
            for (int j = i + 1; j < items.size(); ++j) {
                QVERIFY2(!items[i].box.intersects(items[j].box),
                         qPrintable(where + QStringLiteral(" overlaps item %1 \"%2\"").arg(j).arg(items[j].text)));
            }
        }
    }
    // a table that waits for a page of its own comes after the ones that fill the room it left
    QStringList shown = contents(pages);
    QStringList onA4 = contents(m_pages);
    shown.sort();
    onA4.sort();
    QCOMPARE(shown, onA4);
}

void tst_Chart::shouldWriteEveryPageOfTheLayout()
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {m_pdf}));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(m_pages.size()))));
    QVERIFY(info.contains(QStringLiteral("(A4)")));
    // the footer counts them too
    for (int p = 0; p < m_pages.size(); ++p)
        QVERIFY(
            sectionText(title(m_pages[p])).contains(QStringLiteral("стр. %1 из %2").arg(p + 1).arg(m_pages.size())));
}

// Pictures are painted into the PDF as shapes, sharp at any printer resolution: pdfimages
// lists no image, only its two lines of column titles.
void tst_Chart::shouldDrawNoBitmap()
{
    const QByteArray images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_pdf});
    QVERIFY(images.startsWith("page"));
    QCOMPARE(images.count('\n'), 2);
}

QString tst_Chart::pageText(int page, bool asLaidOut)
{
    const QString number = QString::number(page + 1);
    const QByteArray words = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"),
                                  QStringLiteral("-f"),
                                  number,
                                  QStringLiteral("-l"),
                                  number,
                                  m_pdf,
                                  QStringLiteral("-")});
    return asLaidOut ? QString::fromUtf8(words) : simplified(words);
}

QString tst_Chart::sectionText(const QString &heading, bool asLaidOut)
{
    QString found;
    for (int p = 0; p < m_pages.size(); ++p) {
        if (title(m_pages[p]).startsWith(heading))
            found += pageText(p, asLaidOut) + u'\n';
    }
    return found;
}

void tst_Chart::shouldHoldEveryTitleAndResultOfItsPage()
{
    for (const MarkingPage *page : Catalogue::pages()) {
        const QString heading = text(page->heading);
        const QString words = sectionText(heading);
        QVERIFY2(words.contains(heading), qPrintable(heading));
        for (const PositionGroup &group : page->groups) {
            QVERIFY2(words.contains(text(group.title)), group.title);
            for (const Option &option : group.options) {
                QVERIFY2(words.contains(text(option.result)), qPrintable(heading + u' ' + text(option.result)));
                if (option.colour)
                    QVERIFY2(words.contains(text(option.colour->name)), option.colour->name);
            }
        }
    }
}

void tst_Chart::shouldListEveryTypeOnceInTheIndex()
{
    const QString index = sectionText(QString::fromUtf8(IndexTitle));
    QVERIFY(!index.isEmpty());
    // every option that gives a type, counted from the page tables themselves
    QSet<QString> families;
    for (const MarkingPage *page : Catalogue::pages()) {
        for (const PositionGroup &group : page->groups) {
            if (&page->results[group.slot] != TypeIndex::typeSlot(*page))
                continue;
            for (const Option &option : group.options) {
                const Designation type = designation(text(option.result));
                families.insert(type.letters + u' ' + type.digits);
            }
        }
    }
    QCOMPARE(families.size(), TypeIndex::types().size());
    for (const QString &family : std::as_const(families)) {
        const QRegularExpression alone(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(family)));
        QCOMPARE(index.count(alone), 1);
    }
    QCOMPARE(index.count(QRegularExpression(QStringLiteral("(^|\\s)К[ТП] \\d+(\\s|$)"))), families.size());
}

// pdftotext's box of every word lies inside the box of the text item the layout gave it: the
// text is measured as the PDF sets it, and so keeps to the margins and off its neighbours. No
// word is smaller than 12 pt: pdftotext's box is as high as the font's ascent and descent.
void tst_Chart::shouldSetEveryWordInsideItsBox()
{
    constexpr qreal Slack = 0.5; // units; pdftotext rounds its boxes
    QFont font;
    font.setFamilies(Fonts::sansSerif());
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const qreal heightPerPoint = (metrics.ascent() + metrics.descent()) / 1000;
    qreal smallest = 1000;
    for (const Word &word : std::as_const(m_words)) {
        QVERIFY(word.page >= 0 && word.page < m_pages.size());
        // or a letter that a diagram's example prints on the body
        const auto holds = [&](const ChartItem &item) {
            return (item.text.contains(word.text) || item.kind == ChartItem::Kind::Picture)
                && QRectF(item.box).adjusted(-Slack, -Slack, Slack, Slack).contains(word.box);
        };
        QVERIFY2(std::any_of(m_pages[word.page].items.cbegin(), m_pages[word.page].items.cend(), holds),
                 qPrintable(QStringLiteral("page %1: \"%2\" at %3, %4 to %5, %6")
                                .arg(word.page + 1)
                                .arg(word.text)
                                .arg(word.box.left())
                                .arg(word.box.top())
                                .arg(word.box.right())
                                .arg(word.box.bottom())));
        smallest = qMin(smallest, word.box.height() / UnitsPerPoint / heightPerPoint);
    }
    QVERIFY(m_words.size() > 300);
    qInfo("the smallest text: %.2f pt", smallest);
    QVERIFY2(smallest >= 11.95, qPrintable(QString::number(smallest)));
}

// Each symbol's words stand on its row, between it and its type, and no two symbols have the
// same words: a symbol in hand is matched without another to compare it with. Where the table
// goes two symbols a line, the words may take more than one line of their cell.
void tst_Chart::shouldNameEverySymbolBesideItsRow()
{
    const PositionGroup &types = Catalogue::codePage.groups.front();
    QVERIFY(types.picture);
    QSet<QString> told;
    for (const Option &option : types.options) {
        const ChartPage *page = nullptr;
        const ChartItem *symbol = nullptr;
        for (const ChartPage &each : std::as_const(m_pages)) {
            for (const ChartItem &item : each.items) {
                if (item.option == &option && item.kind == ChartItem::Kind::Picture) {
                    page = &each;
                    symbol = &item;
                }
            }
        }
        QVERIFY2(symbol, qPrintable(text(option.result)));
        const auto onTheRow = [symbol](const ChartItem &item) {
            return item.kind == ChartItem::Kind::Text && item.box.top() < symbol->box.bottom()
                && item.box.bottom() > symbol->box.top() && item.box.left() > symbol->box.right();
        };
        // the first two texts right of the symbol on its row: its words, then its type
        QList<const ChartItem *> right;
        for (const ChartItem &item : page->items) {
            if (onTheRow(item))
                right.append(&item);
        }
        std::sort(right.begin(), right.end(), [](const ChartItem *a, const ChartItem *b) {
            return a->box.left() < b->box.left();
        });
        QVERIFY(right.size() >= 2);
        QCOMPARE(QString(right[0]->text).replace(u'\n', u' '), inWords(option));
        QCOMPARE(right[1]->text, text(option.result));
        told.insert(inWords(option));
    }
    QCOMPARE(told.size(), types.options.size());
}

// Under each marked body, its number, its result and then what it carries in words, with its
// colours: what pdftotext reads in the body's column, down to the next body.
void tst_Chart::shouldSayUnderEveryMarkedBodyWhatItCarries()
{
    int bodies = 0;
    for (int p = 0; p < m_pages.size(); ++p) {
        for (const ChartItem &body : m_pages[p].items) {
            if (!body.option || !body.option->picture)
                continue;
            QRectF column(QPointF(body.box.left(), body.box.bottom()),
                          QPointF(m_content.right() + 1, m_content.bottom() + 1));
            for (const ChartItem &other : m_pages[p].items) {
                if (other.kind != ChartItem::Kind::Picture || &other == &body)
                    continue;
                if (other.box.left() > body.box.left() && other.box.top() < body.box.bottom())
                    column.setRight(qMin(column.right(), qreal(other.box.left())));
                if (other.box.top() > body.box.top() && other.box.left() == body.box.left())
                    column.setBottom(qMin(column.bottom(), qreal(other.box.top())));
            }
            QStringList under;
            for (const Word &word : std::as_const(m_words)) {
                if (word.page == p && column.contains(word.box))
                    under.append(word.text);
            }
            const QString read = under.join(u' ');
            QVERIFY2(read.contains(text(body.option->result) + u' ' + inWords(*body.option)), qPrintable(read));
            QVERIFY2(!read.contains(QStringLiteral("Маркировка")), qPrintable(read));
            ++bodies;
        }
    }
    QCOMPARE(bodies, 36);
}

// The first page says how to hold the part; that the letters under the leads are the
// catalogue pictures' and a type's own datasheet decides; that the field-effect types' leads are
// not given; which page is for which marking and on which chart page it stands; and in which
// order the positions stand on each page that has a year and a month.
void tst_Chart::shouldSayInTheKeyHowToReadTheChart()
{
    const QString key = pageText(0);
    QVERIFY2(key.contains(QStringLiteral("Держите транзистор выводами вниз, плоской стороной к себе.")),
             qPrintable(key));
    QVERIFY(key.contains(QStringLiteral("Буквы К, Б, Э под выводами — это буквы рисунков каталога, а не правило "
                                        "для всех типов")));
    QVERIFY(
        key.contains(QStringLiteral("решает справочный лист (datasheet) вашего типа: сверьтесь с ним перед пайкой.")));
    QStringList fieldEffect;
    for (const TypeEntry &type : TypeIndex::types()) {
        if (type.family.letters == QStringLiteral("КП"))
            fieldEffect.append(type.name());
    }
    QVERIFY(!fieldEffect.isEmpty());
    QVERIFY2(key.contains(fieldEffect.join(QStringLiteral(", "))
                          + QStringLiteral(" — полевые транзисторы: у них нет коллектора, базы и эмиттера, и их "
                                           "выводы здесь не даны.")),
             qPrintable(key));
    for (const MarkingPage *page : Catalogue::pages()) {
        const QRegularExpression where(
            QStringLiteral("%1: («[^»]+», стр\\. \\d+ и )*«%2», стр\\. (\\d+)")
                .arg(QRegularExpression::escape(text(page->marking)), QRegularExpression::escape(text(page->tab))),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch found = where.match(key);
        QVERIFY2(found.hasMatch(), page->tab);
        const int begins = found.captured(2).toInt() - 1;
        QVERIFY2(pageText(begins).startsWith(text(page->heading) + u' '), page->tab);
        QVERIFY2(!pageText(begins - 1).contains(text(page->heading)), page->tab);

        QStringList titles;
        for (const PositionGroup &group : page->groups)
            titles.append(text(group.title));
        if (std::any_of(
                page->groups.begin(), page->groups.end(), [](const PositionGroup &g) { return position(g) > 2; }))
            QVERIFY2(key.contains(QStringLiteral("«%1»: %2").arg(text(page->tab), titles.join(QStringLiteral(", ")))),
                     page->tab);
    }
}

// No sentence anywhere gives the leads' order as a rule, and each field-effect type's entry in the
// index says its leads are not given.
void tst_Chart::shouldGiveNoLeadOrderAsARule()
{
    const QString all = simplified(run(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}));
    QVERIFY(!all.isEmpty());
    static const QRegularExpression rule(
        QStringLiteral("(слева направо|справа налево|[КБЭ] — (коллектор|база|эмиттер))"),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!all.contains(rule), qPrintable(all.mid(qMax(0, int(all.indexOf(rule)) - 80), 200)));
    const QString index = sectionText(QString::fromUtf8(IndexTitle));
    for (const TypeEntry &type : TypeIndex::types()) {
        if (type.family.letters != QStringLiteral("КП"))
            continue;
        QVERIFY2(
            index.contains(QRegularExpression(QStringLiteral("%1 \\(%2\\) полевой транзистор, выводы здесь не даны;")
                                                  .arg(type.name(), type.family.letters + type.family.digits))),
            qPrintable(type.name()));
    }
}

// On A4 and on Letter, read back from the PDF `--chart` writes on it: each page of tables stands
// whole on the chart page the key names for it; the marked bodies of a page, too many for one,
// on that page and the next, the two sides of one sheet.
void tst_Chart::shouldHoldEachMarkingsTablesOnOnePage_data()
{
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

void tst_Chart::shouldHoldEachMarkingsTablesOnOnePage()
{
    QFETCH(int, paper);
    const QString pdf = m_dir.filePath(QStringLiteral("paper%1.pdf").arg(paper));
    QVERIFY(writeChart(pdf, QPageSize::PageSizeId(paper)));
    const QList<ChartPage> pages = Chart::layout(Chart::pageLayout(QPageSize(QPageSize::PageSizeId(paper))));
    const auto textOf = [&pdf](int page) {
        const QString number = QString::number(page + 1);
        return simplified(run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")}));
    };
    const QString key = textOf(0);
    for (const MarkingPage *page : Catalogue::pages()) {
        const QRegularExpressionMatch named
            = QRegularExpression(QStringLiteral("«%1», стр\\. (\\d+)").arg(QRegularExpression::escape(text(page->tab))))
                  .match(key);
        QVERIFY2(named.hasMatch(), page->tab);
        const int at = named.captured(1).toInt() - 1;
        const QString there = textOf(at);
        QVERIFY2(there.startsWith(text(page->heading)), page->tab);
        for (const PositionGroup &group : page->groups) {
            QSet<int> onPages;
            for (const ChartPage &chartPage : pages) {
                for (const ChartItem &item : chartPage.items) {
                    if (item.option && group.options.data() <= item.option
                        && item.option < group.options.data() + group.options.size())
                        onPages.insert(int(&chartPage - pages.data()));
                }
            }
            if (group.options.front().picture) {
                QVERIFY2(onPages.size() <= 2 && onPages.contains(at) && (onPages.size() == 1 || at % 2 == 0),
                         qPrintable(page->tab + QStringLiteral(" bodies on %1 pages").arg(onPages.size())));
                continue;
            }
            QCOMPARE(onPages, QSet<int> {at});
            QVERIFY2(there.contains(text(group.title)), group.title);
            for (const Option &option : group.options)
                QVERIFY2(there.contains(text(option.result)), qPrintable(text(option.result)));
        }
    }
}

// A phone's search finds every designation in both spellings, with the space and without it.
void tst_Chart::shouldFindEveryDesignationInBothSpellings()
{
    const QString all = simplified(run(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}));
    for (const TypeEntry &type : TypeIndex::types()) {
        QVERIFY2(all.contains(type.name()), qPrintable(type.name()));
        QVERIFY2(all.contains(type.family.letters + type.family.digits), qPrintable(type.name()));
    }
}

// Each reference in the key and the index is a link to the page it names, which begins with that
// page's heading; each footer's address a link to the web page; the outline has an entry for each
// section, leading to its first page; the document's language is Russian, and viewers show its
// title. Read back with qpdf.
void tst_Chart::shouldLinkEveryReferenceToItsPage()
{
    const QJsonObject json = pdfObjects(m_pdf);
    const QJsonObject objects = json.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const auto object = [&objects](const QJsonValue &reference) {
        return objects.value(QStringLiteral("obj:") + reference.toString()).toObject().value(QStringLiteral("value"));
    };
    const QJsonObject root = object(objects.value(QStringLiteral("trailer"))
                                        .toObject()
                                        .value(QStringLiteral("value"))
                                        .toObject()
                                        .value(QStringLiteral("/Root")))
                                 .toObject();
    QCOMPARE(root.value(QStringLiteral("/Lang")).toString(), QStringLiteral("u:ru"));
    QVERIFY(
        root.value(QStringLiteral("/ViewerPreferences")).toObject().value(QStringLiteral("/DisplayDocTitle")).toBool());

    QHash<QString, int> pageOf;
    const QJsonArray pages = json.value(QStringLiteral("pages")).toArray();
    QCOMPARE(pages.size(), m_pages.size());
    for (const auto &page : pages)
        pageOf.insert(page[QStringLiteral("object")].toString(), page[QStringLiteral("pageposfrom1")].toInt() - 1);

    QStringList sections;
    for (const ChartPage &page : std::as_const(m_pages)) {
        if (!title(page).endsWith(QStringLiteral("(продолжение)")))
            sections.append(title(page));
    }
    QStringList outline;
    for (const auto &entry : json.value(QStringLiteral("outlines")).toArray()) {
        const int page = entry[QStringLiteral("destpageposfrom1")].toInt() - 1;
        QCOMPARE(entry[QStringLiteral("title")].toString(), title(m_pages.value(page)));
        outline.append(entry[QStringLiteral("title")].toString());
    }
    QCOMPARE(outline, sections);
    QCOMPARE(outline.size(), qsizetype(Catalogue::pages().size()) + 2); // the key, the markings, the index

    int pageLinks = 0;
    static const QRegularExpression reference(QStringLiteral("^«([^»]+)», стр\\. (\\d+)[.:]?$"));
    for (int p = 0; p < pages.size(); ++p) {
        const QJsonValue page = object(pages[p][QStringLiteral("object")]);
        int addresses = 0;
        for (const auto &each : page[QStringLiteral("/Annots")].toArray()) {
            const QJsonObject annotation = object(each).toObject();
            const QJsonArray rect = annotation.value(QStringLiteral("/Rect")).toArray();
            const qreal height = Chart::pageLayout(QPageSize(QPageSize::A4)).fullRectPoints().height();
            const QRectF box(QPointF(rect[0].toDouble(), height - rect[3].toDouble()) * UnitsPerPoint,
                             QPointF(rect[2].toDouble(), height - rect[1].toDouble()) * UnitsPerPoint);
            QStringList inside;
            for (const Word &word : std::as_const(m_words)) {
                if (word.page == p && box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box))
                    inside.append(word.text);
            }
            const QString shown = inside.join(u' ');
            const QJsonObject action = annotation.value(QStringLiteral("/A")).toObject();
            if (!action.isEmpty()) {
                QCOMPARE(shown, QString::fromLatin1(ProgramInfo::WebAddress));
                QCOMPARE(action.value(QStringLiteral("/URI")).toString(),
                         QStringLiteral("u:https://%1/").arg(QLatin1StringView(ProgramInfo::WebAddress)));
                ++addresses;
                continue;
            }
            const QRegularExpressionMatch named = reference.match(shown);
            QVERIFY2(named.hasMatch(), qPrintable(QStringLiteral("page %1: \"%2\"").arg(p + 1).arg(shown)));
            const int target = pageOf.value(annotation.value(QStringLiteral("/Dest")).toArray().at(0).toString(), -1);
            QCOMPARE(target + 1, named.captured(2).toInt());
            const auto tab = std::find_if(Catalogue::pages().begin(),
                                          Catalogue::pages().end(),
                                          [&](const MarkingPage *m) { return text(m->tab) == named.captured(1); });
            QVERIFY(tab != Catalogue::pages().end());
            QVERIFY2(title(m_pages[target]).startsWith(text((*tab)->heading)), qPrintable(shown));
            ++pageLinks;
        }
        QCOMPARE(addresses, 1);
    }
    QVERIFY(pageLinks > TypeIndex::types().size());
}

// The PDF is tagged: a screen reader reads each page's title as a heading, then its text in the
// layout's order, a colour before the type it gives, as the rows read, and not the footers.
// Read back with poppler's structure tree.
void tst_Chart::shouldTagTheTextInReadingOrder()
{
    QVERIFY(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {m_pdf}))
                .contains(QRegularExpression(QStringLiteral("Tagged: +yes"))));
    // role and text of each element, as pdfinfo lists them: the role, then the text quoted on the next line
    QStringList roles;
    QStringList texts;
    const QStringList lines
        = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text"), m_pdf})).split(u'\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString text = lines[i + 1].trimmed();
        if (lines[i].trimmed().endsWith(QStringLiteral("(block)")) && text.startsWith(u'"')) {
            roles.append(lines[i].trimmed().section(u' ', 0, 0));
            texts.append(QString(text).remove(u'"').replace(u'\t', u' ').simplified());
        }
    }
    QVERIFY(!texts.isEmpty());
    for (const ChartPage &page : std::as_const(m_pages)) {
        const qsizetype at = texts.indexOf(title(page));
        QVERIFY2(at >= 0 && roles[at] == QStringLiteral("H1"), qPrintable(title(page)));
    }
    QVERIFY(!texts.contains(QString::fromLatin1(ProgramInfo::WebAddress)));
    const qsizetype page = texts.indexOf(text(Catalogue::fourDotPage.heading));
    const PositionGroup &types = Catalogue::fourDotPage.groups.front();
    for (const Option &option : types.options) {
        const qsizetype at = texts.indexOf(text(option.colour->name), page);
        QVERIFY2(at >= 0 && texts.value(at + 1) == text(option.result), qPrintable(text(option.result)));
    }
}

// The letters and words drawn inside pictures are at least as high as the body text's small
// letters: the index draws its symbols as large as their table does.
void tst_Chart::shouldLetterPicturesAtTheBodyTextsSize()
{
    QFont font;
    font.setFamilies(Fonts::sansSerif());
    font.setPixelSize(16);
    const qreal xHeight = QFontMetricsF(font).xHeight();
    int lettered = 0;
    for (const ChartPage &page : std::as_const(m_pages)) {
        for (const ChartItem &item : page.items) {
            if (item.kind != ChartItem::Kind::Picture)
                continue;
            const QRect shown(item.from, item.box.size() / item.scale);
            for (const Text &words : item.picture->texts) {
                const QPoint top
                    = words.topCentre + (item.picture->body == Body::None ? QPoint() : item.picture->bodyAt);
                if (!shown.contains(top))
                    continue;
                QVERIFY2(words.glyphs->height * item.scale >= xHeight,
                         qPrintable(QStringLiteral("%1 on %2: %3 units high")
                                        .arg(QString::fromUtf16(words.text), title(page))
                                        .arg(words.glyphs->height * item.scale)));
                ++lettered;
            }
        }
    }
    QVERIFY(lettered > 0);
}

// The key shows the colours easily taken for one another side by side, each swatch with its name
// beside it, on one line a set.
void tst_Chart::shouldShowLookAlikeColoursSideBySide()
{
    const QString key = pageText(0, true);
    for (const QStringList &set :
         {QStringList {QStringLiteral("синий"), QStringLiteral("голубой"), QStringLiteral("электрик")},
          QStringList {QStringLiteral("серый"), QStringLiteral("серебристый")},
          QStringList {QStringLiteral("коричневый"), QStringLiteral("тёмно-коричневый")}}) {
        const QRegularExpression line(QStringLiteral("^\\s*%1\\s*$").arg(set.join(QStringLiteral("\\s+"))),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(key.contains(line), qPrintable(set.join(u' ')));
    }
    int swatches = 0;
    for (const ChartItem &item : m_pages.front().items)
        swatches += item.kind == ChartItem::Kind::Swatch;
    QCOMPARE(swatches, 7);
}

// Each entry of the index names a page and the number of a chart page where that page's
// options for the type stand, with their results; every type is pointed to on every page that
// has it. Marked bodies come with the group letters their results add, and the index writes
// each designation one way, with its space.
void tst_Chart::shouldPointFromTheIndexToThePagesOfEveryType()
{
    QHash<QString, const TypeEntry *> byName;
    for (const TypeEntry &type : TypeIndex::types())
        byName.insert(type.name(), &type);
    QHash<int, QString> texts;
    const auto textOf = [&](int page) {
        if (!texts.contains(page))
            texts.insert(page, pageText(page));
        return texts.value(page);
    };
    const QString index = sectionText(QString::fromUtf8(IndexTitle), true);
    // each body's number with its letters or «без буквы», never a bare number
    QVERIFY(!simplified(index.toUtf8()).contains(QRegularExpression(QStringLiteral("№ \\d+(,|$)"))));
    static const QRegularExpression typeName(QStringLiteral("^(К[ТП] \\d+)\\s"));
    static const QRegularExpression entry(QStringLiteral("«([^»]+)», стр\\. (\\d+):"));
    // the layout's items of each type's line, after its name, in their order
    QHash<QString, QList<const ChartItem *>> entriesOf;
    QString named;
    for (const ChartPage &page : std::as_const(m_pages)) {
        if (!title(page).startsWith(QString::fromUtf8(IndexTitle)))
            continue;
        for (const ChartItem &item : page.items) {
            if (item.kind == ChartItem::Kind::Text && item.box.left() == m_content.left())
                named = byName.contains(item.text.section(u' ', 0, 1)) ? item.text.section(u' ', 0, 1) : QString();
            else if (!named.isEmpty())
                entriesOf[named].append(&item);
        }
    }
    QSet<QString> pointed;
    const TypeEntry *type = nullptr;
    for (const QString &line : index.split(u'\n')) {
        const QRegularExpressionMatch named = typeName.match(line.trimmed() == line ? line : QString());
        if (named.hasMatch())
            type = byName.value(named.captured(1));
        for (QRegularExpressionMatchIterator at = entry.globalMatch(line); at.hasNext();) {
            const QRegularExpressionMatch found = at.next();
            QVERIFY2(type, qPrintable(line));
            const int page = found.captured(2).toInt() - 1;
            QStringList results;
            for (const OptionRef &ref : type->options) {
                if (text(ref.page->tab) != found.captured(1))
                    continue;
                QVERIFY2(textOf(page).contains(text(ref.page->heading)), qPrintable(line));
                const QString result = text(ref.option().result);
                results.append(result);
                const QString rest = designation(result).rest;
                if (ref.option().picture)
                    QVERIFY2(simplified(index.toUtf8())
                                 .contains(
                                     QRegularExpression(QStringLiteral("№ %1 %2(,|\\s|$)")
                                                            .arg(ref.index + 1)
                                                            .arg(rest.isEmpty() ? QStringLiteral("без буквы") : rest))),
                             qPrintable(result));
                if (ref.group->picture) {
                    // the reference, the symbol, its words, one after another in the type's entries
                    const QList<const ChartItem *> &items = entriesOf.value(type->name());
                    bool told = false;
                    for (int i = 2; i < items.size(); ++i) {
                        told = told
                            || (items[i - 2]->text == found.captured(0)
                                && items[i - 1]->kind == ChartItem::Kind::Picture
                                && QString(items[i]->text).replace(u'\n', u' ') == inWords(ref.option()));
                    }
                    QVERIFY2(told, qPrintable(result));
                }
            }
            const auto standsThere = [&](const QString &result) {
                return textOf(page).contains(
                    QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(result))));
            };
            QVERIFY2(std::any_of(results.cbegin(), results.cend(), standsThere), qPrintable(line));
            pointed.insert(type->name() + u'|' + found.captured(1));
        }
    }
    for (const TypeEntry &each : TypeIndex::types()) {
        for (const OptionRef &ref : each.options)
            QVERIFY2(pointed.contains(each.name() + u'|' + text(ref.page->tab)), qPrintable(each.name()));
    }
}

void tst_Chart::shouldDrawPicturesAndSwatchesAsTheWindowsDo_data()
{
    QTest::addColumn<int>("page");
    for (int p = 0; p < m_pages.size(); ++p)
        QTest::addRow("%s", qPrintable(title(m_pages[p]))) << p;
}

// The first and last picture and the first swatch of the page. A picture's every colour covers
// the same region as on the screen (with the same choices, and the light edge on its tags), and each pixel inside a
// mark, sampled at its centre where no anti-aliased edge reaches, has the colour it has there.
void tst_Chart::shouldDrawPicturesAndSwatchesAsTheWindowsDo()
{
    QFETCH(int, page);
    const QString png = m_dir.filePath(QStringLiteral("page%1").arg(page + 1));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"),
         QString::number(Resolution),
         QStringLiteral("-f"),
         QString::number(page + 1),
         QStringLiteral("-l"),
         QString::number(page + 1),
         QStringLiteral("-png"),
         QStringLiteral("-singlefile"),
         m_pdf,
         png});
    const QImage rendered(png + QStringLiteral(".png"));
    QVERIFY(!rendered.isNull());

    QList<const ChartItem *> pictures;
    const ChartItem *swatch = nullptr;
    for (const ChartItem &item : m_pages[page].items) {
        if (item.kind == ChartItem::Kind::Picture)
            pictures.append(&item);
        else if (item.kind == ChartItem::Kind::Swatch && !swatch)
            swatch = &item;
    }
    // every page of a marking has its pictures
    if (page > 0 && !title(m_pages[page]).startsWith(QString::fromUtf8(IndexTitle)))
        QVERIFY(!pictures.isEmpty());
    for (const ChartItem *item : {pictures.value(0), pictures.value(pictures.size() - 1)}) {
        if (!item)
            continue;
        const QRect shown(item->from, item->box.size() / item->scale);
        QImage whole = renderPicture(*item->picture, item->choices);
        QPainter outlines(&whole);
        paintTagOutlines(outlines, *item->picture);
        outlines.end();
        const QImage onScreen = whole.copy(shown);
        const int perPixel = item->scale * DevicePixelsPerUnit;
        const QImage printed
            = rendered.copy(QRect(item->box.topLeft() * DevicePixelsPerUnit, item->box.size() * DevicePixelsPerUnit));
        const QImage enlarged = onScreen.scaled(onScreen.size() * perPixel);
        QSet<QRgb> colours;
        for (int y = 0; y < onScreen.height(); ++y) {
            for (int x = 0; x < onScreen.width(); ++x) {
                const QRgb expected = onScreen.pixel(x, y);
                if (!colours.contains(expected)) {
                    colours.insert(expected);
                    const QRect want = bounds(enlarged, expected);
                    const QRect got = bounds(printed, expected);
                    QVERIFY2(near(got, want),
                             qPrintable(QStringLiteral("%1 covers %2, not %3")
                                            .arg(QColor(expected).name(), toString(got), toString(want))));
                }
                if (!insideMark(onScreen, {x, y}))
                    continue;
                const QPoint centre = QPoint(x, y) * perPixel + QPoint(perPixel, perPixel) / 2;
                QVERIFY2(sameColour(printed.pixel(centre), expected),
                         qPrintable(QStringLiteral("picture pixel %1, %2: %3, not %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor(printed.pixel(centre)).name(), QColor(expected).name())));
            }
        }
        QVERIFY(colours.size() >= 2); // the background and at least one mark
    }
    // each tag of a diagram in its light edge, for paper without colour, and red inside it
    for (const ChartItem *item : std::as_const(pictures)) {
        const QRect shown(item->from, item->box.size() / item->scale);
        const int perPixel = item->scale * DevicePixelsPerUnit;
        const auto printedAt = [&](QPoint at) {
            return rendered.pixel(item->box.topLeft() * DevicePixelsPerUnit + (at - item->from) * perPixel
                                  + QPoint(perPixel, perPixel) / 2);
        };
        for (const Tag &tag : item->picture->tags) {
            const QRect box = tagBox(*item->picture, tag);
            if (!shown.contains(box))
                continue;
            for (const QPoint &corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                const QPoint inward(corner.x() == box.left() ? 1 : -1, corner.y() == box.top() ? 1 : -1);
                QVERIFY(sameColour(printedAt(corner), qRgb(0xFF, 0xFF, 0xFF)));
                QVERIFY(sameColour(printedAt(corner + inward), qRgb(0xFF, 0, 0)));
            }
            QVERIFY(sameColour(printedAt({box.center().x(), box.top()}), qRgb(0xFF, 0xFF, 0xFF)));
            QVERIFY(sameColour(printedAt({box.left(), box.center().y()}), qRgb(0xFF, 0xFF, 0xFF)));
        }
    }
    if (swatch) {
        const QPoint centre = swatch->box.center() * DevicePixelsPerUnit;
        QVERIFY(sameColour(rendered.pixel(centre), swatch->colour));
        const QPoint edge(swatch->box.left() * DevicePixelsPerUnit + 1, centre.y());
        QVERIFY(sameColour(rendered.pixel(edge), qRgb(0, 0, 0)));
    }
    // every swatch, from the outside of its black edge to the outside, at least 10 × 6 mm
    QSizeF smallest(1000, 1000);
    for (const ChartItem &item : m_pages[page].items) {
        if (item.kind != ChartItem::Kind::Swatch)
            continue;
        const QPoint centre = item.box.center() * DevicePixelsPerUnit;
        const auto edge = [&](QPoint step) {
            QPoint at = centre;
            const auto black = [&] {
                return sameColour(rendered.pixel(at), qRgb(0, 0, 0));
            };
            while (rendered.rect().contains(at + step) && !black())
                at += step;
            while (rendered.rect().contains(at + step) && black())
                at += step;
            return at - step; // the edge's outer pixel
        };
        constexpr qreal MillimetresPerPixel = 25.4 / Resolution;
        const qreal width = (edge({1, 0}).x() - edge({-1, 0}).x() + 1) * MillimetresPerPixel;
        const qreal height = (edge({0, 1}).y() - edge({0, -1}).y() + 1) * MillimetresPerPixel;
        QVERIFY2(width >= 10 && height >= 6, qPrintable(QStringLiteral("%1 × %2 mm").arg(width).arg(height)));
        smallest = smallest.boundedTo({width, height});
    }
    if (smallest.width() < 1000)
        qInfo("the smallest swatch: %.2f × %.2f mm", smallest.width(), smallest.height());
}

// A program copied without its print module says why nothing prints, rather than doing nothing.
void tst_Chart::shouldSaySoWhenThePrintModuleIsMissing()
{
    const QString module = QCoreApplication::applicationDirPath() + QStringLiteral("/morvane_print.so");
    const QString away = m_dir.filePath(QStringLiteral("morvane_print.so"));
    QVERIFY(QFile::rename(module, away));
    const auto putBack = qScopeGuard([&] { QFile::rename(away, module); });
    MainWindow window;
    CHILD(print, QAction, &window, "PrintChart");
    print->trigger();
    QMessageBox *missing = nullptr;
    QTRY_VERIFY((missing = window.findChild<QMessageBox *>(QStringLiteral("PrintMissing"))));
    QVERIFY(missing->text().contains(QStringLiteral("morvane_print")));
    QVERIFY(!window.findChild<QPrintPreviewDialog *>());
}

void tst_Chart::shouldOpenThePrintPreviewFromTheMenu()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CHILD(program, QMenu, &window, "Program1");
    CHILD(print, QAction, &window, "PrintChart");
    QCOMPARE(print->text(), QStringLiteral("Печать таблицы…\tCtrl+P"));
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // after "Найти тип…", the last item before the separator and "Выход"
    CHILD(findType, QAction, &window, "FindType");
    const QList<QAction *> items = program->actions();
    const qsizetype at = items.indexOf(print);
    QVERIFY(items.indexOf(findType) >= 0 && items.indexOf(findType) < at);
    QVERIFY(items.value(at + 1) && items.value(at + 1)->isSeparator());

    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QPrintPreviewDialog *preview = nullptr;
    QTRY_VERIFY((preview = window.findChild<QPrintPreviewDialog *>(QStringLiteral("ChartPreview"))));
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    CHILD(pages, QPrintPreviewWidget, preview, "");
    QTRY_VERIFY(pages->pageCount() > 0);
    // by keyboard: Tab reaches "Печать", and the page field is named with the page count
    CHILD(toolBar, QToolBar, preview, "");
    QStringList tabbed;
    for (QAction *action : toolBar->actions()) {
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
        if (button && (button->focusPolicy() & Qt::TabFocus))
            tabbed << action->text();
    }
    QCOMPARE(tabbed, QStringList {QCoreApplication::translate("QPrintPreviewDialog", "Print")});
    const auto namedFields = [toolBar] {
        QStringList named;
        for (const QLineEdit *field : toolBar->findChildren<QLineEdit *>()) {
            if (!field->accessibleName().isEmpty())
                named << field->accessibleName();
        }
        return named;
    };
    QTRY_COMPARE(namedFields(), QStringList {QStringLiteral("Страница 1 из %1").arg(pages->pageCount())});
    // Tab goes round the preview's stops, each named for a screen reader, none silent and none
    // met twice in a round: the pages first, which say what they are
    QVERIFY(QTest::qWaitForWindowActive(preview));
    QWidgetList stops {QApplication::focusWidget()};
    QCOMPARE(accessibleText(stops.first(), QAccessible::Name), QStringLiteral("Страницы таблицы, картинка"));
    for (int steps = 0; steps < 10; ++steps) {
        QTest::keyClick(stops.constLast(), Qt::Key_Tab);
        if (QApplication::focusWidget() == stops.first())
            break;
        QVERIFY2(!stops.contains(QApplication::focusWidget()), "a stop met twice in one round");
        stops.append(QApplication::focusWidget());
    }
    QCOMPARE(QApplication::focusWidget(), stops.first());
    for (QWidget *stop : stops)
        QVERIFY2(!accessibleText(stop, QAccessible::Name).isEmpty(), stop->metaObject()->className());
    // without a printer, the PDF "Печать" writes is offered in the documents, not the working folder
    if (preview->printer()->outputFormat() == QPrinter::PdfFormat) {
        QCOMPARE(QFileInfo(preview->printer()->outputFileName()).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    // the print job's name, and the title of the PDF the printer writes when told to
    QCOMPARE(preview->printer()->docName(), QString::fromUtf8(Chart::DocumentName));
    const QString printed = m_dir.filePath(QStringLiteral("preview.pdf"));
    preview->printer()->setOutputFileName(printed);
    pages->print();
    QVERIFY(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {printed}))
                .contains(QStringLiteral("Title:           %1\n").arg(QString::fromUtf8(Chart::DocumentName))));
    // with its outline, as the file --chart writes
    QCOMPARE(pdfObjects(printed).value(QStringLiteral("outlines")).toArray().size(),
             qsizetype(Catalogue::pages().size()) + 2);
    QCOMPARE(pages->pageCount(), Chart::layout(preview->printer()->pageLayout()).size());
    if (preview->printer()->pageLayout().pageSize().id() == QPageSize::A4)
        QCOMPARE(pages->pageCount(), m_pages.size());
    preview->close();
    QTRY_VERIFY(!window.findChild<QPrintPreviewDialog *>());
}

// Run at 150 % on a 1280 × 1024 screen too (tst_chart_150): the preview opens on the screen with
// every button of its toolbar showing, the last one, "Печать", among them, and the overflow
// button, where a narrower window needs one, has an icon to show.
void tst_Chart::shouldShowEveryToolbarButtonOfThePreview()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QPrintPreviewDialog *preview = nullptr;
    QTRY_VERIFY((preview = window.findChild<QPrintPreviewDialog *>(QStringLiteral("ChartPreview"))));
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    CHILD(toolBar, QToolBar, preview, "");
    const QWidget *print = toolBar->widgetForAction(toolBar->actions().constLast());
    QVERIFY(print);
    QTRY_VERIFY(print->isVisible());
    QVERIFY(toolBar->rect().contains(print->geometry()));
    QVERIFY(preview->screen()->availableGeometry().contains(preview->geometry()));

    const QImage overflow
        = toolBar->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    int ink = 0;
    for (int y = 0; y < overflow.height(); ++y) {
        for (int x = 0; x < overflow.width(); ++x)
            ink += qAlpha(overflow.pixel(x, y)) > 128 && qGray(overflow.pixel(x, y)) < 128;
    }
    QVERIFY2(ink >= 8, qPrintable(QStringLiteral("the overflow icon has %1 dark pixels").arg(ink)));
    preview->close();
    QTRY_VERIFY(!window.findChild<QPrintPreviewDialog *>());
}

MORVANE_TEST_MAIN(tst_Chart)
#include "tst_chart.moc"
