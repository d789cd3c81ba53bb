// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The KT-26 body, the code page's position diagram and its symbol strip, rendered and measured.
#include "palette.h"
#include "picturepainter.h"
#include "pictures.h"
#include "testsupport.h"

#include <QPainter>

namespace {

const Picture bareBody {{45, 115}, Body::Standard, {1, 1}};

// The pixels of row y from column left to column right.
QRect rowFrom(int y, int left, int right)
{
    return QRect(QPoint(left, y), QPoint(right, y));
}

bool onlyColours(const QImage &image, std::initializer_list<QRgb> allowed)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::find(allowed.begin(), allowed.end(), image.pixel(x, y)) == allowed.end())
                return false;
        }
    }
    return true;
}

} // namespace

class tst_CodePictures : public QObject
{
    Q_OBJECT

private slots:
    void shouldDrawBodyToItsMeasures();
    void shouldDrawEachSymbolInItsRow_data();
    void shouldDrawEachSymbolInItsRow();
    void shouldDrawThirdRowAcrossTheStrip();
    void shouldDrawStripInBlackOnGrey();
    void shouldDrawFourDottedCellsOnTheFace();
    void shouldPointEachTagAtItsCell_data();
    void shouldPointEachTagAtItsCell();
    void shouldDrawSamePixelsAtDoubleScale();
};

void tst_CodePictures::shouldDrawBodyToItsMeasures()
{
    const QImage image = renderPicture(bareBody);
    using namespace Palette;
    // dome: rows 1 to 10, as wide as the body at its base, about 12 wide at its top row
    QCOMPARE(colourBounds(image, Black, {0, 0, 45, 11}), QRect(1, 1, 42, 10));
    QVERIFY(qAbs(colourCount(image, Black, rowFrom(1, 0, 44)) - 12) <= 1);
    // face: rows 11 to 55, brown 37 wide between black edges of 3 and 2 pixels
    QCOMPARE(colourBounds(image, Brown), QRect(4, 11, 37, 45));
    QCOMPARE(colourCount(image, Black, rowFrom(30, 0, 3)), 3);
    QCOMPARE(colourCount(image, Black, rowFrom(30, 41, 44)), 2);
    // three grey leads 4 wide and 55 long, 6, 19 and 32 pixels from the body's left edge
    QCOMPARE(colourBounds(image, Grey), QRect(7, 56, 30, 55));
    for (const int x : {6, 19, 32})
        QCOMPARE(colourBounds(image, Grey, {1 + x - 1, 56, 6, 55}), QRect(1 + x, 56, 4, 55));
}

void tst_CodePictures::shouldDrawEachSymbolInItsRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("size");
    const struct {
        const char *name;
        int row;
        QSize size;
    } symbols[] = {
        {"lower-right triangle", 1, {10, 10}},
        {"small dot", 2, {8, 7}},
        {"short inverted T", 4, {13, 8}},
        {"down triangle", 5, {17, 9}},
        {"up triangle", 6, {17, 9}},
        {"quarter disc", 7, {7, 6}},
        {"half disc", 8, {7, 12}},
        {"large dot", 9, {13, 12}},
        {"upper-left triangle", 10, {10, 10}},
        {"flat down triangle", 11, {23, 9}},
        {"lower-left triangle", 12, {10, 10}},
        {"T", 13, {13, 8}},
        {"cup", 14, {15, 8}},
        {"Г", 15, {10, 8}},
        {"short bar", 16, {3, 8}},
        {"arch", 17, {15, 8}},
        {"long inverted T", 18, {21, 8}},
    };
    for (const auto &symbol : symbols)
        QTest::newRow(symbol.name) << symbol.row << symbol.size;
}

void tst_CodePictures::shouldDrawEachSymbolInItsRow()
{
    QFETCH(int, row);
    QFETCH(QSize, size);
    const QImage strip = renderPicture(Pictures::symbolStrip);
    const QRect band(0, 16 * (row - 1), strip.width(), 16);
    const QRect symbol = colourBounds(strip, Palette::Black, band);
    QVERIFY2(qAbs(symbol.width() - size.width()) <= 1 && qAbs(symbol.height() - size.height()) <= 1,
             qPrintable(QStringLiteral("%1 × %2").arg(symbol.width()).arg(symbol.height())));
    QVERIFY(qAbs(symbol.center().y() - band.center().y()) <= 1);
    QVERIFY(qAbs(symbol.left() + symbol.width() / 2.0 - 15) <= 1.5);
}

void tst_CodePictures::shouldDrawThirdRowAcrossTheStrip()
{
    const QImage strip = renderPicture(Pictures::symbolStrip);
    const QRect band(0, 32, strip.width(), 16);
    // three parts, left to right, with a few empty columns between them (letters stand 1 apart)
    QList<QRect> parts;
    for (int x = 0; x < strip.width(); ++x) {
        const QRect column = colourBounds(strip, Palette::Black, {x, band.y(), 1, band.height()});
        if (column.isNull())
            continue;
        if (parts.isEmpty() || parts.last().right() < x - 2)
            parts.append(column);
        else
            parts.last() |= column;
    }
    QCOMPARE(parts.size(), 3);
    QVERIFY(qAbs(parts[0].width() - 11) <= 1 && qAbs(parts[0].height() - 13) <= 1); // filled diamond
    QCOMPARE(parts[1].height(), 5); // "или"
    QVERIFY(qAbs(parts[2].width() - 19) <= 1 && qAbs(parts[2].height() - 11) <= 1); // outlined diamond
    QVERIFY(parts[0].left() <= 2 && parts[2].right() >= strip.width() - 6);
    // the outline is hollow
    QCOMPARE(strip.pixel(parts[2].center()), Palette::Background);
}

void tst_CodePictures::shouldDrawStripInBlackOnGrey()
{
    const QImage strip = renderPicture(Pictures::symbolStrip);
    QCOMPARE(strip.size(), QSize(56, 290));
    QVERIFY(onlyColours(strip, {Palette::Black, Palette::Background}));
}

void tst_CodePictures::shouldDrawFourDottedCellsOnTheFace()
{
    const QImage image = renderPicture(Pictures::codeDiagram);
    QCOMPARE(image.size(), QSize(121, 161));
    const QRect face = colourBounds(image, Palette::Brown);
    QCOMPARE(face.size(), QSize(37, 45));
    QVERIFY(qAbs(face.center().x() - 60) <= 1); // the body is centred

    const QRect halves[] = {{face.left(), face.top(), face.width() / 2, face.height() / 2},
                            {face.center().x() + 1, face.top(), face.width() / 2, face.height() / 2},
                            {face.left(), face.center().y() + 1, face.width() / 2, face.height() / 2},
                            {face.center().x() + 1, face.center().y() + 1, face.width() / 2, face.height() / 2}};
    QList<QRect> cells;
    for (const QRect &quarter : halves) {
        const QRect cell = colourBounds(image, Palette::White, quarter);
        QCOMPARE(cell.size(), QSize(14, 18));
        // dotted: about every other pixel of the outline is white, the inside is not
        QVERIFY(
            qAbs(colourCount(image, Palette::White, rowFrom(cell.top(), cell.left(), cell.right())) - cell.width() / 2)
            <= 1);
        QCOMPARE(colourCount(image, Palette::White, rowFrom(cell.center().y(), cell.left() + 1, cell.right() - 1)), 0);
        cells.append(cell);
    }
    QCOMPARE(cells[1].left() - cells[0].right() - 1, 4);
    QCOMPARE(cells[2].top() - cells[0].bottom() - 1, 2);
    const QRect grid = cells[0] | cells[3];
    QVERIFY(qAbs(grid.center().x() - face.center().x()) <= 1 && qAbs(grid.center().y() - face.center().y()) <= 1);
}

void tst_CodePictures::shouldPointEachTagAtItsCell_data()
{
    QTest::addColumn<QRect>("searchArea"); // where the tag stands
    QTest::addColumn<QPoint>("direction"); // of its line
    QTest::addColumn<QRect>("cell"); // that the line ends in
    QTest::newRow("1") << QRect(0, 0, 40, 30) << QPoint(1, 1) << QRect(44, 45, 14, 18);
    QTest::newRow("2") << QRect(81, 0, 40, 30) << QPoint(-1, 1) << QRect(62, 45, 14, 18);
    QTest::newRow("3") << QRect(0, 85, 40, 40) << QPoint(1, -1) << QRect(44, 65, 14, 18);
    QTest::newRow("4") << QRect(81, 85, 40, 40) << QPoint(-1, -1) << QRect(62, 65, 14, 18);
}

void tst_CodePictures::shouldPointEachTagAtItsCell()
{
    QFETCH(QRect, searchArea);
    QFETCH(QPoint, direction);
    QFETCH(QRect, cell);
    const QImage image = renderPicture(Pictures::codeDiagram);
    QCOMPARE(colourBounds(image, Palette::White, cell), cell);

    // the tag: a solid red box 16 × 21 holding a black digit about 12 high; its rows are the
    // ones with more red than the line and the arrowhead have
    QRect tag;
    for (int y = searchArea.top(); y <= searchArea.bottom(); ++y) {
        if (colourCount(image, Palette::Red, rowFrom(y, searchArea.left(), searchArea.right())) >= 10)
            tag |= colourBounds(image, Palette::Red, {searchArea.left(), y, searchArea.width(), 1});
    }
    QCOMPARE(tag.size(), QSize(16, 21));
    QVERIFY(qAbs(colourBounds(image, Palette::Black, tag).height() - 12) <= 1);
    if (direction.y() > 0)
        QCOMPARE(tag.top(), 4);
    else
        QVERIFY(tag.top() >= 32 + 55 && tag.top() <= 32 + 55 + 15); // level with the upper part of the leads

    // its line runs at 45 degrees from the inner corner, red all the way, to the middle of the cell
    QPoint tip(direction.x() > 0 ? tag.right() : tag.left(), direction.y() > 0 ? tag.bottom() : tag.top());
    while (image.rect().contains(tip + direction) && image.pixel(tip + direction) == Palette::Red)
        tip += direction;
    const QPoint centre(cell.x() + cell.width() / 2, cell.y() + cell.height() / 2);
    QVERIFY2((tip - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("ends at %1, %2").arg(tip.x()).arg(tip.y())));
}

void tst_CodePictures::shouldDrawSamePixelsAtDoubleScale()
{
    // at a device pixel ratio of 2 every picture pixel becomes a sharp 2 × 2 block
    QImage doubled(Pictures::codeDiagram.size * 2, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    QPainter painter(&doubled);
    paintPicture(painter, Pictures::codeDiagram);
    painter.end();
    doubled.setDevicePixelRatio(1);
    const QImage natural = renderPicture(Pictures::codeDiagram);
    const QRect straightParts[] = {{0, 0, 121, 30}, {0, 42, 121, 119}}; // the dome's curve is finer at 2×
    for (const QRect &part : straightParts) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                const QRgb want = natural.pixel(x, y);
                QVERIFY2(doubled.pixel(2 * x, 2 * y) == want && doubled.pixel(2 * x + 1, 2 * y + 1) == want,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }
}

MORVANE_TEST_MAIN(tst_CodePictures)
#include "tst_codepictures.moc"
