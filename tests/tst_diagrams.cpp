// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The position diagrams draw what is chosen on their page: each dot in the chosen colour, each
// cell of the code marking with its sign; and say it in words.
#include "catalogue.h"
#include "glyphs.h"
#include "markingcolours.h"
#include "palette.h"
#include "picturepainter.h"
#include "pictures.h"
#include "picturewidget.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QRadioButton>

#include <memory>

namespace {

QImage grabbed(PictureWidget *diagram)
{
    return diagram->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The diagram's mark `mark` in picture coordinates.
QRect markBox(const Picture &diagram, int mark)
{
    return diagram.marks[mark].box.translated(diagram.bodyAt);
}

// The pixels where two images of one size differ.
QList<QPoint> differences(const QImage &a, const QImage &b)
{
    QList<QPoint> points;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                points.append({x, y});
        }
    }
    return points;
}

QRect boundsOf(const QList<QPoint> &points)
{
    QRect bounds;
    for (const QPoint p : points)
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

// The pixels of `colour` inside `region`, relative to the region's corner.
QList<QPoint> inkIn(const QImage &image, QRgb colour, QRect region)
{
    QList<QPoint> points;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (image.pixel(x, y) == colour)
                points.append(QPoint(x, y) - region.topLeft());
        }
    }
    return points;
}

// The code diagram with one cell's dotted frame painted over in the face's brown: what a sign
// printed in that cell is drawn on.
QImage withoutCell(int cell)
{
    const Picture &diagram = Pictures::codeDiagram;
    QList<Mark> marks(diagram.marks.begin(), diagram.marks.end());
    marks[cell].colour = Palette::Brown;
    Picture plain = diagram;
    plain.marks = marks;
    return renderPicture(plain);
}

QList<QPoint> relativeTo(const QList<QPoint> &points, QPoint corner)
{
    QList<QPoint> moved;
    for (const QPoint p : points)
        moved.append(p - corner);
    return moved;
}

// A sign of the bodies' own glyphs in white on brown, as the ink it leaves.
QList<QPoint> glyphInk(const QString &sign)
{
    const int width = Glyphs::signs.width(sign);
    QImage image(width + 4, Glyphs::signs.height + 4, QImage::Format_RGB32);
    image.fill(QColor(Palette::Brown));
    QPainter painter(&image);
    drawGlyphs(painter, Glyphs::signs, {image.width() / 2, 2}, sign, Palette::White);
    painter.end();
    const QList<QPoint> ink = inkIn(image, Palette::White, image.rect());
    return relativeTo(ink, boundsOf(ink).topLeft());
}

} // namespace

class tst_Diagrams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void samplesStayAsTheyWere_data();
    void samplesStayAsTheyWere();
    void dotTakesTheChosenColour_data();
    void dotTakesTheChosenColour();
    void cellShowsTheChosenSymbol_data();
    void cellShowsTheChosenSymbol();
    void cellShowsTheChosenSign_data();
    void cellShowsTheChosenSign();
    void descriptionSaysWhatIsShown_data();
    void descriptionSaysWhatIsShown();

private:
    PictureWidget *diagramOf(const MarkingPage &page);
    QRadioButton *option(const MarkingPage &page, int group, int index);

    std::unique_ptr<ProgramWindows> m_windows;
};

void tst_Diagrams::initTestCase()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->mainWindow));
}

void tst_Diagrams::cleanupTestCase()
{
    m_windows.reset();
}

// Each row starts from clean pages.
void tst_Diagrams::init()
{
    for (const MarkingPage *page : Catalogue::pages())
        clearPage(m_windows->mainWindow.findChild<QWidget *>(QString::fromUtf8(page->name)));
}

PictureWidget *tst_Diagrams::diagramOf(const MarkingPage &page)
{
    QWidget *sheet = showPage(&m_windows->mainWindow, page.name);
    return sheet ? sheet->findChild<PictureWidget *>(QString::fromUtf8(page.pictures[0].name)) : nullptr;
}

QRadioButton *tst_Diagrams::option(const MarkingPage &page, int group, int index)
{
    return m_windows->mainWindow.findChild<QRadioButton *>(optionName(page.groups[group], index));
}

void tst_Diagrams::samplesStayAsTheyWere_data()
{
    QTest::addColumn<const MarkingPage *>("page");
    QTest::addColumn<QByteArray>("sum");
    QTest::newRow("code") << &Catalogue::codePage
                          << QByteArray("f37e071b874a2d6080bf1e42c99cfe421a50e8b3a3da86e1656a976f032aaab7");
    QTest::newRow("four dots") << &Catalogue::fourDotPage
                               << QByteArray("9d3cad43161d52fd722fd40d72e12cd97682c9f897f92c5dcf696983f37ab504");
    QTest::newRow("two dots") << &Catalogue::twoDotPage
                              << QByteArray("248e25a8299313e98881ade0621bf332e5c52c671165b26a3825882ac7830466");
}

// With nothing chosen a diagram is the sample picture the pages have always shown, pixel for
// pixel: the SHA-256 of its pixels, taken with Qt 6.4, whose rasteriser another Qt may not
// match in the round marks.
void tst_Diagrams::samplesStayAsTheyWere()
{
    QFETCH(const MarkingPage *, page);
    QFETCH(QByteArray, sum);
    if (!QByteArrayView(qVersion()).startsWith("6.4."))
        QSKIP("the sums were taken with Qt 6.4");
    PictureWidget *diagram = diagramOf(*page);
    QVERIFY(diagram);
    const QImage shown = grabbed(diagram);
    const QByteArrayView pixels(shown.constBits(), shown.sizeInBytes());
    QCOMPARE(QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex(), sum);
}

void tst_Diagrams::dotTakesTheChosenColour_data()
{
    QTest::addColumn<const MarkingPage *>("page");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    for (const MarkingPage *page : {&Catalogue::fourDotPage, &Catalogue::twoDotPage}) {
        for (int g = 0; g < int(page->groups.size()); ++g) {
            const PositionGroup &group = page->groups[g];
            for (int i = 0; i < int(group.options.size()); ++i)
                QTest::addRow("%s %s %s", page->tab, group.title, group.options[i].caption) << page << g << i;
        }
    }
}

// The dot of the group's position takes the full colour of the option's swatch wherever it showed
// its sample colour; every other pixel of the diagram stays as the sample draws it.
void tst_Diagrams::dotTakesTheChosenColour()
{
    QFETCH(const MarkingPage *, page);
    QFETCH(int, group);
    QFETCH(int, index);
    PictureWidget *diagram = diagramOf(*page);
    QVERIFY(diagram);
    const Picture &picture = diagram->picture();
    const QImage sample = renderPicture(picture);
    QCOMPARE(grabbed(diagram), sample);

    clickOption(option(*page, group, index));
    const QImage shown = grabbed(diagram);
    const int mark = position(page->groups[group]) - 1;
    const QRgb sampleColour = picture.marks[mark].colour;
    const QRgb chosen = page->groups[group].options[index].colour->rgb;
    const QRect dot = markBox(picture, mark);
    QVERIFY(colourCount(sample, sampleColour, dot) > 20);
    for (int y = 0; y < sample.height(); ++y) {
        for (int x = 0; x < sample.width(); ++x) {
            const bool onDot = dot.contains(x, y) && sample.pixel(x, y) == sampleColour;
            QVERIFY2(shown.pixel(x, y) == (onDot ? chosen : sample.pixel(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void tst_Diagrams::cellShowsTheChosenSymbol_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(Catalogue::codePage.groups[0].options.size()); ++row)
        QTest::addRow("row %d", row + 1) << row;
}

// The type's cell shows the strip's own symbol of the chosen row, pixel for pixel, in white
// instead of black and in place of the cell's dotted frame, on the brown face; the rest of the
// diagram is the sample.
void tst_Diagrams::cellShowsTheChosenSymbol()
{
    QFETCH(int, row);
    PictureWidget *diagram = diagramOf(Catalogue::codePage);
    QVERIFY(diagram);
    clickOption(option(Catalogue::codePage, 0, row));
    const QImage base = withoutCell(0);
    const QImage shown = grabbed(diagram);
    const QRect printed = boundsOf(differences(shown, base));
    const QRect inStrip = SymbolStrip::symbols[row];
    const QImage strip = renderPicture(Pictures::symbolStrip);
    const QRect ink = colourBounds(strip, Palette::Black, inStrip);
    QCOMPARE(printed.size(), ink.size());
    // where the symbol has ink the cell is white (a wide one may cover the next cell's frame,
    // white already), and elsewhere it is the sample
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint inSymbol = QPoint(x, y) - printed.topLeft() + ink.topLeft();
            const bool inked = printed.contains(x, y) && strip.pixel(inSymbol) == Palette::Black;
            QVERIFY2(shown.pixel(x, y) == (inked ? Palette::White : base.pixel(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    const QRect face = Kt26::Brown.translated(Pictures::codeDiagram.bodyAt);
    QVERIFY(face.contains(printed));
    const QPoint cellCentre = markBox(Pictures::codeDiagram, 0).center();
    if (printed.width() <= markBox(Pictures::codeDiagram, 0).width())
        QVERIFY(qAbs(printed.center().x() - cellCentre.x()) <= 1);
    QVERIFY(qAbs(printed.center().y() - cellCentre.y()) <= 1);
}

void tst_Diagrams::cellShowsTheChosenSign_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    for (int g = 1; g < int(Catalogue::codePage.groups.size()); ++g) {
        const PositionGroup &group = Catalogue::codePage.groups[g];
        for (int i = 0; i < int(group.options.size()); ++i)
            QTest::addRow("%s %s", group.title, group.options[i].caption) << g << i;
    }
}

// The group letter, year and month cells show the option's caption in white inside the cell:
// in the bodies' own signs, exactly as they draw it, where they have the sign, else in the
// program's face, unsmoothed.
void tst_Diagrams::cellShowsTheChosenSign()
{
    QFETCH(int, group);
    QFETCH(int, index);
    PictureWidget *diagram = diagramOf(Catalogue::codePage);
    QVERIFY(diagram);
    clickOption(option(Catalogue::codePage, group, index));
    const int cell = position(Catalogue::codePage.groups[group]) - 1;
    const QImage shown = grabbed(diagram);
    const QList<QPoint> changed = differences(shown, withoutCell(cell));
    QVERIFY(changed.size() > 5);
    for (const QPoint p : changed)
        QCOMPARE(shown.pixel(p), Palette::White);
    const QRect printed = boundsOf(changed);
    QVERIFY2(markBox(Pictures::codeDiagram, cell).contains(printed),
             qPrintable(QStringLiteral("%1,%2 %3×%4")
                            .arg(printed.x())
                            .arg(printed.y())
                            .arg(printed.width())
                            .arg(printed.height())));

    const QString sign = QString::fromUtf8(Catalogue::codePage.groups[group].options[index].caption);
    const bool ownGlyph = Glyphs::signs.find(sign.front().unicode());
    if (ownGlyph)
        QCOMPARE(relativeTo(changed, printed.topLeft()), glyphInk(sign));
}

void tst_Diagrams::descriptionSaysWhatIsShown_data()
{
    QTest::addColumn<const MarkingPage *>("page");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("description");
    QTest::newRow("four dots, all four") << &Catalogue::fourDotPage
                                         << optionNames(Catalogue::fourDotPage, {"КТ 3107", "Б", "Май", "1985"})
                                         << QStringLiteral("На корпусе: голубой, жёлтый, салатовый, зелёный");
    QTest::newRow("four dots, the year only")
        << &Catalogue::fourDotPage << QStringList {optionName(Catalogue::fourDotPage, 4, "1985")}
        << QStringLiteral("На корпусе: пусто, пусто, пусто, зелёный");
    QTest::newRow("two dots") << &Catalogue::twoDotPage << optionNames(Catalogue::twoDotPage, {"КТ 339", "М(К)"})
                              << QStringLiteral("На корпусе: голубой, серый");
    QTest::newRow("code, all four") << &Catalogue::codePage
                                    << optionNames(Catalogue::codePage, {"КТ 339", "Б", "X", "5"})
                                    << QStringLiteral("На корпусе: треугольник вершиной вверх, Б, X, 5");
}

// The diagram's accessible description names what it shows, position by position, as the
// page's position tags count them.
void tst_Diagrams::descriptionSaysWhatIsShown()
{
    QFETCH(const MarkingPage *, page);
    QFETCH(QStringList, options);
    QFETCH(QString, description);
    PictureWidget *diagram = diagramOf(*page);
    QVERIFY(diagram);
    QCOMPARE(diagram->accessibleDescription(), QString());
    for (const QString &name : std::as_const(options))
        clickOption(m_windows->mainWindow.findChild<QRadioButton *>(name));
    QCOMPARE(diagram->accessibleDescription(), description);
}

MORVANE_TEST_MAIN(tst_Diagrams)
#include "tst_diagrams.moc"
