// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The position diagrams of the two colour pages, rendered and measured pixel by pixel.
#include "testsupport.h"

#include "palette.h"
#include "picturepainter.h"
#include "pictures.h"

#include <QImage>

namespace {

constexpr int Slack = 1; // pixels a measured size or place may differ from the described one

// Centres in doubled pixels, so that the centre of an even-sized box stays exact.
QPoint doubledCentre(const QRect &r)
{
    return {r.left() + r.right(), r.top() + r.bottom()};
}

bool near(int measured, int described, int slack = Slack)
{
    return std::abs(measured - described) <= slack;
}

QRect face(const QImage &image)
{
    return colourBounds(image, Palette::Brown);
}

// The black dome: the black in the dozen rows above the face, no wider than the body
// (the black side edges widen the brown face by 3 and 2 pixels); the tags' digits lie further off.
QRect dome(const QImage &image)
{
    const QRect f = face(image);
    return colourBounds(image, Palette::Black, QRect(f.left() - 3, f.top() - 12, f.width() + 5, 12));
}

// Of the face's four quarters, the one on `side` (left or right) and `half` (upper or lower).
QRect quarter(const QRect &face, Qt::AlignmentFlag side, Qt::AlignmentFlag half)
{
    const int w = face.width() / 2;
    const int h = face.height() / 2;
    return QRect(side == Qt::AlignLeft ? face.left() : face.right() - w + 1,
                 half == Qt::AlignTop ? face.top() : face.bottom() - h + 1,
                 w,
                 h);
}

const Picture *pictureNamed(const QByteArray &name)
{
    return name == "four dots" ? &Pictures::fourDotDiagram : &Pictures::twoDotDiagram;
}

} // namespace

class tst_ColourPictures : public QObject
{
    Q_OBJECT

private slots:
    void fourDotsFillTheFaceInTwoPairs();
    void twoDotMarksSitOnFaceAndTop();
    void tagPointsAtItsMark_data();
    void tagPointsAtItsMark();
    void leadLettersStandUnderTheLeads_data();
    void leadLettersStandUnderTheLeads();
};

void tst_ColourPictures::fourDotsFillTheFaceInTwoPairs()
{
    const QImage image = renderPicture(Pictures::fourDotDiagram);
    QCOMPARE(image.size(), QSize(121, 161));
    const QRect f = face(image);
    QCOMPARE(f.size(), QSize(37, 45));

    const QRect upperLeft = colourBounds(image, Palette::Yellow, quarter(f, Qt::AlignLeft, Qt::AlignTop));
    const QRect upperRight = colourBounds(image, Palette::Green, quarter(f, Qt::AlignRight, Qt::AlignTop));
    const QRect lowerLeft = colourBounds(image, Palette::Cyan, quarter(f, Qt::AlignLeft, Qt::AlignBottom));
    const QRect lowerRight = colourBounds(image, Palette::Yellow, quarter(f, Qt::AlignRight, Qt::AlignBottom));
    for (const QRect &dot : {upperLeft, upperRight, lowerLeft, lowerRight}) {
        QVERIFY2(dot.width() >= 13 - Slack && dot.width() <= 14 + Slack, qPrintable(QString::number(dot.width())));
        QVERIFY2(dot.height() >= 13 - Slack && dot.height() <= 14 + Slack, qPrintable(QString::number(dot.height())));
    }
    // the only yellow on the face is these two dots, and nothing is cyan or green but its dot
    QCOMPARE(colourBounds(image, Palette::Yellow), upperLeft | lowerRight);
    QCOMPARE(colourBounds(image, Palette::Green), upperRight);
    QCOMPARE(colourBounds(image, Palette::Cyan), lowerLeft);

    // a grid: centres about 20 apart side by side and 22 one above the other
    const QPoint ul = doubledCentre(upperLeft), ur = doubledCentre(upperRight);
    const QPoint ll = doubledCentre(lowerLeft), lr = doubledCentre(lowerRight);
    QVERIFY(near(ul.y(), ur.y()) && near(ll.y(), lr.y()));
    QVERIFY(near(ul.x(), ll.x()) && near(ur.x(), lr.x()));
    QVERIFY2(near(ur.x() - ul.x(), 2 * 20, 2 * Slack), qPrintable(QString::number((ur.x() - ul.x()) / 2.0)));
    QVERIFY2(near(ll.y() - ul.y(), 2 * 22, 2 * Slack), qPrintable(QString::number((ll.y() - ul.y()) / 2.0)));
    // centred across the face, with a brown band of about 6 under the lower pair
    QVERIFY(near(ul.x() + ur.x(), 2 * doubledCentre(f).x(), 2 * Slack));
    QVERIFY2(near(f.bottom() - lowerLeft.bottom(), 6), qPrintable(QString::number(f.bottom() - lowerLeft.bottom())));
}

void tst_ColourPictures::twoDotMarksSitOnFaceAndTop()
{
    const QImage image = renderPicture(Pictures::twoDotDiagram);
    const QRect f = face(image);
    const QRect top = dome(image);

    const QRect dot = colourBounds(image, Palette::Yellow);
    QVERIFY2(near(dot.width(), 21) && near(dot.height(), 21),
             qPrintable(QStringLiteral("%1 x %2").arg(dot.width()).arg(dot.height())));
    QVERIFY(near(doubledCentre(dot).x(), doubledCentre(f).x(), 2 * Slack));
    QVERIFY(near(doubledCentre(dot).y(), doubledCentre(f).y(), 2 * Slack));

    const QRect mark = colourBounds(image, Palette::Green);
    QVERIFY2(near(mark.width(), 21) && near(mark.height(), 6),
             qPrintable(QStringLiteral("%1 x %2").arg(mark.width()).arg(mark.height())));
    QVERIFY(near(doubledCentre(mark).x(), doubledCentre(top).x(), 2 * Slack));
    QVERIFY(near(doubledCentre(mark).y(), doubledCentre(top).y(), 2 * Slack));
    // drawn inside the dome: the mark touches the dome, its tag's arrowhead, or itself, never the background
    for (int y = mark.top(); y <= mark.bottom(); ++y) {
        for (int x = mark.left(); x <= mark.right(); ++x) {
            if (image.pixel(x, y) != Palette::Green)
                continue;
            for (const QPoint n : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                QVERIFY2(image.pixel(n) != Palette::Background,
                         qPrintable(QStringLiteral("%1, %2").arg(n.x()).arg(n.y())));
        }
    }
}

void tst_ColourPictures::tagPointsAtItsMark_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("side"); // Qt::AlignLeft or Qt::AlignRight of the picture's middle
    QTest::addColumn<uint>("markColour");
    QTest::addColumn<QByteArray>("markPlace"); // the quarter of the face on the tag's side, the face, or the top

    QTest::newRow("four dots, 1") << QByteArray("four dots") << 4 << int(Qt::AlignLeft) << uint(Palette::Yellow)
                                  << QByteArray("upper");
    QTest::newRow("four dots, 2") << QByteArray("four dots") << 4 << int(Qt::AlignRight) << uint(Palette::Green)
                                  << QByteArray("upper");
    QTest::newRow("four dots, 3") << QByteArray("four dots") << 92 << int(Qt::AlignLeft) << uint(Palette::Cyan)
                                  << QByteArray("lower");
    QTest::newRow("four dots, 4") << QByteArray("four dots") << 94 << int(Qt::AlignRight) << uint(Palette::Yellow)
                                  << QByteArray("lower");
    QTest::newRow("two dots, 1") << QByteArray("two dots") << 11 << int(Qt::AlignLeft) << uint(Palette::Yellow)
                                 << QByteArray("face");
    QTest::newRow("two dots, 2") << QByteArray("two dots") << 1 << int(Qt::AlignRight) << uint(Palette::Green)
                                 << QByteArray("top");
}

// A red tag 16 × 21 with its top edge where described, a black digit about 12 high in it, and a
// red line at exactly 45 degrees from its inner corner to the centre of its mark.
void tst_ColourPictures::tagPointsAtItsMark()
{
    QFETCH(QByteArray, picture);
    QFETCH(int, top);
    QFETCH(int, side);
    QFETCH(uint, markColour);
    QFETCH(QByteArray, markPlace);
    const QImage image = renderPicture(*pictureNamed(picture));
    const int middle = image.width() / 2;
    const bool left = side == Qt::AlignLeft;

    // the tag's top row: the run of 16 red pixels on that side
    const QRect half = left ? QRect(0, top, middle, 1) : QRect(middle, top, image.width() - middle, 1);
    const QRect topRow = colourBounds(image, Palette::Red, half);
    QCOMPARE(topRow.width(), 16);
    const QRect box(topRow.topLeft(), QSize(16, 21));
    for (int y = box.top(); y <= box.bottom(); ++y)
        QVERIFY(image.pixel(box.left(), y) == Palette::Red && image.pixel(box.right(), y) == Palette::Red);
    for (int x = box.left(); x <= box.right(); ++x) {
        QVERIFY(top == 0 || image.pixel(x, top - 1) != Palette::Red);
        QVERIFY(image.pixel(x, box.bottom() + 1) != Palette::Red);
    }
    const QRect digit = colourBounds(image, Palette::Black, box);
    QVERIFY2(near(digit.height(), 12), qPrintable(QString::number(digit.height())));
    QVERIFY(near(doubledCentre(digit).x(), doubledCentre(box).x(), 2 * Slack));

    // the mark named, measured where it lies
    const QRect f = face(image);
    QRect markArea = f;
    if (markPlace == "upper" || markPlace == "lower")
        markArea
            = quarter(f, left ? Qt::AlignLeft : Qt::AlignRight, markPlace == "upper" ? Qt::AlignTop : Qt::AlignBottom);
    else if (markPlace == "top")
        markArea = QRect(0, 0, image.width(), f.top());
    const QRect mark = colourBounds(image, markColour, markArea);
    QVERIFY(!mark.isEmpty());
    const bool above = box.bottom() < mark.top();

    // walk the line from the inner corner, one diagonal step at a time, to where the red ends
    const QPoint step(left ? 1 : -1, above ? 1 : -1);
    QPoint p(left ? box.right() : box.left(), above ? box.bottom() : box.top());
    int length = 0;
    while (image.rect().contains(p + step) && image.pixel(p + step) == Palette::Red) {
        p += step;
        ++length;
    }
    QVERIFY2(length > 5, qPrintable(QString::number(length)));
    const QPoint centre = doubledCentre(mark);
    QVERIFY2(near(2 * p.x(), centre.x(), 2 * Slack) && near(2 * p.y(), centre.y(), 2 * Slack),
             qPrintable(QStringLiteral("line ends at %1, %2; mark centre %3, %4")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(centre.x() / 2.0)
                            .arg(centre.y() / 2.0)));
}

void tst_ColourPictures::leadLettersStandUnderTheLeads_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("four dots") << QByteArray("four dots");
    QTest::newRow("two dots") << QByteArray("two dots");
}

// "К", "Б", "Э": one black letter about 9 high centred under each lead.
void tst_ColourPictures::leadLettersStandUnderTheLeads()
{
    QFETCH(QByteArray, picture);
    const QImage image = renderPicture(*pictureNamed(picture));
    const QRect leads = colourBounds(image, Palette::Grey);
    QVERIFY(!leads.isEmpty());
    const QRect below(0, leads.bottom() + 1, image.width(), image.height() - leads.bottom() - 1);

    // the leads' columns, from one row above their ends
    QList<QRect> leadColumns;
    QList<QRect> letters;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, leads.bottom() - 1) == Palette::Grey) {
            if (leadColumns.isEmpty() || leadColumns.last().right() != x - 1)
                leadColumns.append(QRect(x, 0, 1, 1));
            else
                leadColumns.last().setRight(x);
        }
        const QRect column = colourBounds(image, Palette::Black, QRect(x, below.top(), 1, below.height()));
        if (column.isEmpty())
            continue;
        if (letters.isEmpty() || letters.last().right() < x - 1)
            letters.append(column);
        else
            letters.last() |= column;
    }
    QCOMPARE(leadColumns.size(), 3);
    QCOMPARE(letters.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(near(letters[i].height(), 9), qPrintable(QString::number(letters[i].height())));
        QVERIFY2(near(doubledCentre(letters[i]).x(), doubledCentre(leadColumns[i]).x(), 2 * Slack),
                 qPrintable(QStringLiteral("letter %1").arg(i)));
        QVERIFY(letters[i].top() > leads.bottom());
    }
}

MORVANE_TEST_MAIN(tst_ColourPictures)

#include "tst_colourpictures.moc"
