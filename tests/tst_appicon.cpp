// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, rendered in every size it is installed in and measured.
#include "testsupport.h"

#include "appicon.h"
#include "palette.h"

namespace {

bool transparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// At 16 pixels a corner pixel averages the margin and the tile's edge.
bool seeThrough(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) < 128;
}

bool opaque(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

} // namespace

class tst_AppIcon : public QObject
{
    Q_OBJECT

private slots:
    void shouldFillItsSizeWithAnOpaqueTile_data();
    void shouldFillItsSizeWithAnOpaqueTile();
    void shouldShowARaisedTileWithTheBodyInTheMiddle();
    void shouldDrawSmallSizesInWholePixels_data();
    void shouldDrawSmallSizesInWholePixels();
};

void tst_AppIcon::shouldFillItsSizeWithAnOpaqueTile_data()
{
    QTest::addColumn<int>("size");
    for (const int size : AppIcon::Sizes)
        QTest::addRow("%d", size) << size;
}

// See-through in the corners, opaque from a little way in, as an icon theme shows it on any
// background; the same tile at every size.
void tst_AppIcon::shouldFillItsSizeWithAnOpaqueTile()
{
    QFETCH(int, size);
    const QImage image = renderAppIcon(size);
    QCOMPARE(image.size(), QSize(size, size));
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY2(seeThrough(image, corner.x(), corner.y()),
                 qPrintable(QStringLiteral("%1, %2").arg(corner.x()).arg(corner.y())));
    const int in = (size + 15) / 16; // 8 design pixels, at least one: past the margin and the bevel
    for (int y = in; y <= last - in; ++y) {
        for (int x = in; x <= last - in; ++x)
            QVERIFY2(opaque(image, x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
}

// At the design size: a tile 4 pixels in from the edges with a white upper and left and a black
// lower and right edge; the brown face centred across it; the leads running out at its lower
// edge; and a dot of its own colour in each quarter of the face.
void tst_AppIcon::shouldShowARaisedTileWithTheBodyInTheMiddle()
{
    const QImage image = renderAppIcon(AppIcon::DesignSize);
    QVERIFY(transparent(image, 3, 3) && transparent(image, 124, 124));
    QCOMPARE(image.pixel(4, 60), Palette::White);
    QCOMPARE(image.pixel(60, 4), Palette::White);
    QCOMPARE(image.pixel(123, 60), Palette::Black);
    QCOMPARE(image.pixel(60, 123), Palette::Black);

    const QRect face = colourBounds(image, Palette::Brown);
    QCOMPARE(face.size(), QSize(37, 45));
    // the face is the brown between black edges of 3 and 2 pixels: the body is centred
    QVERIFY2(std::abs((face.left() - 3) + (face.right() + 2) - 127) <= 1, qPrintable(QString::number(face.left())));

    const int lastInside = 121; // the row above the bevel's grey and black
    int leadPixels = 0;
    for (int x = face.left(); x <= face.right(); ++x)
        leadPixels += image.pixel(x, lastInside) == Palette::Grey;
    QCOMPARE(leadPixels, 3 * 4);

    const QPoint middle = face.center();
    const QRect quarters[] = {
        {face.topLeft(), middle},
        {QPoint(middle.x(), face.top()), QPoint(face.right(), middle.y())},
        {QPoint(face.left(), middle.y()), QPoint(middle.x(), face.bottom())},
        {middle, face.bottomRight()},
    };
    const QRgb colours[] = {Palette::Green, Palette::Yellow, Palette::White, Palette::Cyan};
    for (int i = 0; i < 4; ++i) {
        const QRect dot = colourBounds(image, colours[i], quarters[i]);
        QVERIFY2(dot.width() >= 12 && dot.height() >= 12, qPrintable(QStringLiteral("dot %1").arg(i)));
    }
}

void tst_AppIcon::shouldDrawSmallSizesInWholePixels_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("tags");
    QTest::newRow("16") << 16 << false;
    QTest::newRow("24") << 24 << false;
    QTest::newRow("32") << 32 << true;
    QTest::newRow("48") << 48 << true;
}

// Drawn for their size, not averaged down from the design: every pixel is see-through or one
// of the palette's colours, the face is brown with a dot of each colour on it, and the red tags
// stand only where there is room for them.
void tst_AppIcon::shouldDrawSmallSizesInWholePixels()
{
    QFETCH(int, size);
    QFETCH(bool, tags);
    const QImage image = renderAppIcon(size);
    const QRgb palette[] = {Palette::Background,
                            Palette::White,
                            Palette::Black,
                            Palette::Grey,
                            Palette::Brown,
                            Palette::Green,
                            Palette::Yellow,
                            Palette::Cyan,
                            Palette::Red};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || std::ranges::find(palette, pixel) != std::end(palette),
                     qPrintable(QStringLiteral("%1, %2: %3").arg(x).arg(y).arg(pixel, 8, 16)));
        }
    }
    const QRect face = colourBounds(image, Palette::Brown);
    QVERIFY(face.width() >= size / 3);
    for (const QRgb dot : {Palette::Green, Palette::Yellow, Palette::White, Palette::Cyan})
        QVERIFY2(colourBounds(image, dot, face).isValid(), qPrintable(QString::number(dot, 16)));
    QCOMPARE(colourBounds(image, Palette::Red).isValid(), tags);
}

MORVANE_TEST_MAIN(tst_AppIcon)
#include "tst_appicon.moc"
