// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 36 marked bodies of the non-standard pages, measured on the pictures the pages show: each
// mark has its colour, size, place and outline, on the part of the body it belongs to, and a part
// without a mark shows only the body.
#include "glyphs.h"
#include "palette.h"
#include "picture.h"
#include "picturewidget.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QList>
#include <QPainter>

using namespace Palette;

namespace {

// Parts of the body, in body coordinates. The standard body: a dome 42 × 10 over a face whose
// brown spans x 3 to 39 and y 10 to 54. The turned body: its face 22 wide at the left, falling
// 7 pixels to the right, the back band 9 wide right of it.
enum Part {
    Face,
    Top,
    Back,
    DomeTopRow,
    DomeBand, // the two rows just above the face
    FaceUpperRight,
    FaceLowerLeft,
};

// Boxes are in body coordinates, so callers move them by the body's place before reading pixels.
// Both faces end on row 54: the standard one has 45 rows from 10, the turned one 38 from row 17,
// which is 10 plus the 7 pixels its top edge falls. Above row 17 a turned box would take in pixels
// that are not face.
QRect partBox(Part part, Body body)
{
    if (body == Body::Turned) {
        switch (part) {
        case Face:
            return {0, 17, 22, 38}; // the rows the whole width of the face covers
        case Top:
            return {0, 0, 31, 10};
        // On a turned body each part but the face and the top means the back band, x 22 to 30.
        default:
            return {22, 17, 9, 38};
        }
    }
    switch (part) {
    case Face:
        return {3, 10, 37, 45};
    case Top:
        return {0, 0, 42, 10};
    case DomeTopRow:
        return {0, 0, 42, 1};
    case DomeBand:
        return {0, 8, 42, 2};
    // The quarters split the face at x 22, leaving 19 columns on the left and 18 on the right. Row
    // 32, the middle one, belongs to neither the upper quarter (10 to 31) nor the lower (33 to
    // 54).
    case FaceUpperRight:
        return {22, 10, 18, 22};
    case FaceLowerLeft:
        return {3, 33, 19, 22};
    // A standard body has no back, so the box is empty and a search in it finds nothing. Table
    // rows must name a part that the picture's body has.
    default:
        return {};
    }
}

// Pixels are compared with these colours exactly, with no tolerance. The top also allows the
// background because its box is a rectangle around a rounded dome, whose corners lie outside the
// body.
QList<QRgb> bodyColours(Part part)
{
    switch (part) {
    case Top:
    case DomeTopRow:
        return {Black, Background};
    case Back:
    case DomeBand:
        return {Black};
    default:
        return {Brown};
    }
}

// What the outline of a mark looks like, from how much of its box it fills and where.
enum Outline {
    // Only size and place count for these.
    AnyOutline, // signs and filled domes
    Solid, // bars and squares
    Round, // dots and ellipses
    PointingUp, // ▲
    Diamond,
    CornerUpperLeft, // ◤
};

// Where a mark's centre lies, in body coordinates.
const QRect faceMiddle {19, 30, 6, 6};
// Rows 20 to 30. The face's middle row is 32, so a mark centred exactly on the face fails here,
// while faceMiddle accepts rows 30 to 35.
const QRect aboveMiddle {19, 20, 6, 11};
const QRect upperPart {19, 12, 6, 16};
const QRect upperLeft {3, 10, 19, 22};
const QRect upperRight {22, 10, 18, 22};
const QRect lowerLeft {3, 33, 19, 22};
const QRect lowerRight {22, 33, 18, 22};
const QRect upperLine {19, 10, 6, 22};
const QRect topMiddle {19, 2, 6, 6};
// Rows 3 to 6 hold the centre of a fill that takes the full dome (rows 0 to 9, centre 4) as well
// as one that leaves an edge (rows 1 to 7, centre 4).
const QRect wholeDome {19, 3, 6, 4};
const QRect turnedTop {10, 3, 12, 7};
const QRect turnedUpperMiddle {6, 15, 11, 15};

// A turned line's k-th sign, in the left or the right half of the face.
QRect turnedSignPlace(bool rightHalf, int k)
{
    // k runs from 0 to 3. The slots start at rows 10, 21, 32 and 43, and the last one ends at 53,
    // still on the face. A slot holds the sign's centre, not its whole box.
    return {rightHalf ? 22 : 3, 10 + 11 * k, rightHalf ? 18 : 19, 11};
}

// On the back at half height, reaching the band's outer edge at x 30.
QRect backPlace(int width)
{
    // Three columns around the centre of a patch whose last column is 30. For a width of 7 the
    // patch spans x 24 to 30 with its centre at 27, and the result covers 26 to 28; for 5 it
    // covers 27 to 29 around 28.
    return {30 - width / 2 - 1, 32, 3, 9};
}

// Both limits are inclusive.
struct Size {
    QSize smallest;
    QSize largest;
};

// One pixel of tolerance each way in both directions: about(25, 8) accepts 24 × 7 up to 26 × 9.
Size about(int w, int h)
{
    return {{w - 1, h - 1}, {w + 1, h + 1}};
}

const Size sign {{8, 11}, {10, 13}};
// A quarter turn swaps width and height, so these are the limits of an upright sign with the two
// numbers exchanged.
const Size turnedSign {{11, 8}, {13, 10}};

// The numbers run on from page to page: page 1 gives Image5 to Image22, page 2 gives Image23 to
// Image40. The result must equal the control's object name, since that is how grab() finds it.
QString imageName(int page, int option)
{
    return QStringLiteral("Image%1").arg((page == 1 ? 4 : 22) + option);
}

// The 8-connected areas of `colour` inside `area`, as bounding boxes.
QList<QRect> blobs(const QImage &image, const QRect &area, QRgb colour)
{
    // The area must lie inside the image, because neither pixel() nor the index into `seen` is
    // bounded here. A mark that runs past the area is cut at its edge, and its box then measures
    // only the part inside.
    QList<QRect> found;
    // One flag for each pixel of the whole image, all false at first, so image coordinates index
    // it directly as y × width + x.
    QList<bool> seen(qsizetype(image.width()) * image.height());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Scanning row by row lists the areas by their topmost pixel, then by the leftmost one in
        // that row.
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != colour)
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> todo {{x, y}};
            // A pixel is flagged when it is put on the list, not when it is taken off; otherwise
            // several neighbours could add the same pixel again.
            seen[y * image.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                // Diagonal neighbours count too, so a slanting stroke one pixel wide stays one
                // area instead of falling apart into single pixels.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        // The area test has to come first: it keeps the index into `seen` and the
                        // pixel read within bounds at the edges.
                        if (!area.contains(q) || seen[q.y() * image.width() + q.x()] || image.pixel(q) != colour)
                            continue;
                        seen[q.y() * image.width() + q.x()] = true;
                        todo.append(q);
                    }
                }
            }
            found.append(box);
        }
    }
    return found;
}

// The box comes from blobs() and holds at least one pixel, so the division is sound. The fill
// tells the families apart, and the edge rows tell apart the shapes that fill about the same
// share.
bool hasOutline(const QImage &image, const QRect &box, QRgb colour, Outline outline)
{
    const double fill = double(colourCount(image, colour, box)) / (box.width() * box.height());
    const int topRow = colourCount(image, colour, {box.left(), box.top(), box.width(), 1});
    const int bottomRow = colourCount(image, colour, {box.left(), box.bottom(), box.width(), 1});
    const int middleRow = colourCount(image, colour, {box.left(), box.center().y(), box.width(), 1});
    switch (outline) {
    case AnyOutline:
        return true;
    case Solid:
        return fill == 1.0;
    // An ellipse fills π/4, about 0.79, of its box. The limits leave room for the steps of small
    // ones: a 5 × 5 dot without its four corner pixels fills 21 / 25 = 0.84. The full middle row
    // and the shortened top row exclude other shapes of similar fill.
    case Round:
        return fill > 0.65 && fill < 0.9 && topRow < box.width() && middleRow == box.width();
    case PointingUp:
        return fill > 0.4 && fill < 0.65 && topRow <= 3 && bottomRow == box.width();
    // A triangle and a diamond both fill about half of their box, so the bottom row decides: full
    // for the triangle, at most 3 pixels for the diamond. The middle row may lack one pixel, as a
    // box of even height has no exact middle.
    case Diamond:
        return fill > 0.4 && fill < 0.65 && topRow <= 3 && bottomRow <= 3 && middleRow >= box.width() - 1;
    // Full top row and full left column put the right angle at the upper left. A stepped 11 × 11
    // triangle fills 66 / 121 = 0.55.
    case CornerUpperLeft:
        return fill > 0.4 && fill < 0.65 && topRow == box.width()
            && colourCount(image, colour, {box.left(), box.top(), 1, box.height()}) == box.height() && bottomRow <= 2;
    }
    // Reached only by a number that is no enumerator, which the cast from the table's int would
    // let through.
    return false;
}

// Text for failure messages. The centres are in picture coordinates, so take the body's place off
// before comparing them with a place from the table.
QString describe(const QList<QRect> &boxes)
{
    QStringList parts;
    for (const QRect &box : boxes) {
        parts.append(QStringLiteral("%1×%2 centre (%3, %4)")
                         .arg(box.width())
                         .arg(box.height())
                         .arg(box.center().x())
                         .arg(box.center().y()));
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral("; "));
}

// The values must follow the order and types of the columns declared in
// marksShowAsDescribed_data(); enums and colours therefore travel as int and uint and are cast
// back by the test. `place` limits the centre of the mark, not its box.
void addMark(const char *tag, int page, int option, Part part, QRgb colour, Size size, QRect place, Outline outline)
{
    QTest::newRow(tag) << imageName(page, option) << int(part) << uint(colour) << size.smallest << size.largest << place
                       << int(outline);
}

} // namespace

// Qt Test runs a function once for each row that its partner ending in _data adds. The functions
// share one set of windows and only read pictures from it, so none depends on another having run
// before.
class tst_NonStandardPictures : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test; its partner runs once after the last.
    void initTestCase();
    void cleanupTestCase();

    void picturesShowTheDrawingsTopRows();
    void bodiesSitOnePixelIn_data();
    void bodiesSitOnePixelIn();
    void marksShowAsDescribed_data();
    void marksShowAsDescribed();
    void unmarkedPartsShowOnlyTheBody_data();
    void unmarkedPartsShowOnlyTheBody();
    void turnedBodyIsDrawnAsDescribed_data();
    void turnedBodyIsDrawnAsDescribed();
    void turnedLinesReadDownwards_data();
    void turnedLinesReadDownwards();
    void spacedTurnedLineReadsAsTwoGroups();

private:
    // What the named picture control shows, and where the body stands in it.
    bool grab(const QString &name, QImage *image, QPoint *bodyAt = nullptr, Body *body = nullptr);

    // Owned here: made in initTestCase() and deleted in cleanupTestCase(). grab() needs it in
    // between.
    ProgramWindows *m_windows = nullptr;
};

void tst_NonStandardPictures::initTestCase()
{
    m_windows = new ProgramWindows;
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->mainWindow));
    // A grabbed picture has device pixels. At a ratio of 2 a 49 × 113 control would give 98 × 226,
    // and the sizes and places in the tables would no longer fit. The run goes on after the
    // warning.
    if (m_windows->mainWindow.devicePixelRatio() != 1)
        qWarning("device pixel ratio %g: pixel measures may be off", m_windows->mainWindow.devicePixelRatio());
}

void tst_NonStandardPictures::cleanupTestCase()
{
    delete m_windows;
}

// Returns false, with the outputs untouched, if no picture control has that name; callers stop
// there through QVERIFY. The conversion to RGB32 makes each pixel read as opaque, so it can be
// compared directly with a palette colour.
bool tst_NonStandardPictures::grab(const QString &name, QImage *image, QPoint *bodyAt, Body *body)
{
    auto *widget = m_windows->mainWindow.findChild<PictureWidget *>(name);
    if (!widget)
        return false;
    *image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (bodyAt)
        *bodyAt = widget->picture().bodyAt;
    if (body)
        *body = widget->picture().body;
    return true;
}

// 45 × 115 drawings in 49 × 113 controls: the leads end inside, and the drawing's light grey
// fills its 45 columns down to the last row.
void tst_NonStandardPictures::picturesShowTheDrawingsTopRows()
{
    for (int page = 1; page <= 2; ++page) {
        for (int option = 1; option <= 18; ++option) {
            QImage image;
            QVERIFY2(grab(imageName(page, option), &image), qPrintable(imageName(page, option)));
            QCOMPARE(image.size(), QSize(49, 113));
            // Columns are counted from 0, so 44 is the last of the drawing's 45 and 112 the last
            // of the control's 113 rows. The drawing's two remaining rows fall outside the
            // control.
            QCOMPARE(image.pixel(44, 112), Background);
            QCOMPARE(image.pixel(0, 112), Background);
        }
    }
}

void tst_NonStandardPictures::bodiesSitOnePixelIn_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QPoint>("faceCorner"); // the face's first brown pixel, row by row

    for (int page = 1; page <= 2; ++page) {
        for (int option = 1; option <= 18; ++option) {
            // With the body one pixel in, the standard face corner (3, 10) shows at (4, 11). A
            // turned face starts at the body's left edge, which gives x 1, and its highest brown
            // pixel is there too because its top falls to the right. Picture 1.2 stands one row
            // lower, hence 12.
            const bool turned = page == 2 && option >= 5 && option <= 7;
            const bool lower = page == 1 && option == 2;
            const QString name = imageName(page, option);
            QTest::newRow(qPrintable(name)) << name << QPoint(turned ? 1 : 4, lower ? 12 : 11);
        }
    }
}

void tst_NonStandardPictures::bodiesSitOnePixelIn()
{
    QFETCH(QString, image);
    QFETCH(QPoint, faceCorner);
    QImage shown;
    QVERIFY(grab(image, &shown));
    // A negative value means that nothing has been found yet. Both loops test it, so the first hit
    // ends them together; a picture without brown fails the comparison with (-1, -1).
    QPoint first(-1, -1);
    for (int y = 0; y < shown.height() && first.y() < 0; ++y) {
        for (int x = 0; x < shown.width() && first.x() < 0; ++x) {
            if (shown.pixel(x, y) == Brown)
                first = {x, y};
        }
    }
    QCOMPARE(first, faceCorner);
}

// Each row describes one mark, and a picture with several marks has several rows. Where marks of a
// picture look alike, their places must not overlap much, or one mark could satisfy both rows.
void tst_NonStandardPictures::marksShowAsDescribed_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("part");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QSize>("largest");
    QTest::addColumn<QRect>("centreIn");
    QTest::addColumn<int>("outline");

    addMark("1.1 white bar just above the middle", 1, 1, Face, White, about(25, 8), aboveMiddle, Solid);
    addMark("1.2 white dot in the middle", 1, 2, Face, White, about(15, 15), faceMiddle, Round);
    addMark("1.3 white dot", 1, 3, Face, White, about(16, 14), faceMiddle, Round);
    addMark("1.3 white top ellipse", 1, 3, Top, White, about(16, 5), topMiddle, Round);
    addMark("1.4 white square a little above the middle", 1, 4, Face, White, about(15, 14), aboveMiddle, Solid);
    addMark("1.5 white square", 1, 5, Face, White, about(14, 13), faceMiddle, Solid);
    addMark("1.5 white top ellipse", 1, 5, Top, White, about(18, 5), topMiddle, Round);
    // the upper bar 5 pixels below the top of the face, 7 pixels between the bars
    addMark("1.6 upper white bar", 1, 6, Face, White, about(29, 7), {19, 17, 6, 3}, Solid);
    // The upper bar starts at row 10 + 5 = 15 and ends at 21, centre 18. After 7 free rows the
    // lower one covers 29 to 35, centre 32. Each place allows one row either way.
    addMark("1.6 lower white bar", 1, 6, Face, White, about(29, 7), {19, 31, 6, 3}, Solid);
    addMark("1.7 green upright bar", 1, 7, Face, Green, about(12, 38), faceMiddle, Solid);
    addMark("1.8 red top ellipse", 1, 8, Top, Red, about(14, 5), topMiddle, Round);
    addMark("1.9 red dash near the dome's top", 1, 9, Top, Red, about(10, 3), {19, 0, 6, 4}, Solid);
    // The centre rows 0 to 3 and 5 to 8 do not meet, and neither do the widths, 9 to 11 and 12 to
    // 14, so one dash cannot stand in for the other.
    addMark("1.9 red dash just above the face", 1, 9, Top, Red, about(13, 3), {19, 5, 6, 4}, Solid);
    addMark("1.10 green dot", 1, 10, Face, Green, about(19, 17), faceMiddle, Round);
    addMark("1.10 green top ellipse", 1, 10, Top, Green, about(17, 5), topMiddle, Round);
    addMark("1.11 green dot slightly above the middle", 1, 11, Face, Green, about(20, 20), aboveMiddle, Round);
    addMark("1.12 green square", 1, 12, Face, Green, about(24, 24), faceMiddle, Solid);
    addMark("1.13 green square in the upper part", 1, 13, Face, Green, about(26, 26), upperPart, Solid);
    addMark("1.13 green top ellipse", 1, 13, Top, Green, about(18, 6), topMiddle, Round);
    // At least 20 wide, while the next widest top ellipses in this table, at 18, may reach 19 at
    // most.
    addMark("1.14 the largest top ellipse", 1, 14, Top, Green, about(21, 7), topMiddle, Round);
    // The height must be exactly 7: the dome's 10 rows less the black top row and the two rows of
    // the black band.
    addMark("1.15 white dome", 1, 15, Top, White, {{36, 7}, {40, 7}}, wholeDome, AnyOutline);
    // Searched in the band's own two rows. In the whole top the band would join the black edge
    // around the white into one larger area, and its size would not fit.
    addMark("1.15 black band above the face", 1, 15, DomeBand, Black, about(42, 2), {19, 8, 6, 2}, Solid);
    static const QByteArray gridTags[16] = {
        "1.16 dot 1",
        "1.16 dot 2",
        "1.16 dot 3",
        "1.16 dot 4",
        "1.16 dot 5",
        "1.16 dot 6",
        "1.16 dot 7",
        "1.16 dot 8",
        "1.16 dot 9",
        "1.16 dot 10",
        "1.16 dot 11",
        "1.16 dot 12",
        "1.16 dot 13",
        "1.16 dot 14",
        "1.16 dot 15",
        "1.16 dot 16",
    };
    for (int i = 0; i < 16; ++i) { // each dot in its cell of the face cut 4 × 4
        // Multiplying before dividing spreads the rounding over the face. Dot 6 (i = 5) gets x 3 +
        // 37 / 4 = 12 and y 10 + 45 / 4 = 21. The last cell starts at (30, 43) and ends at (39,
        // 54), the face's last pixel. Neighbouring cells share one column or row, so there are no
        // gaps.
        const QRect cell(3 + 37 * (i % 4) / 4, 10 + 45 * (i / 4) / 4, 10, 12);
        addMark(gridTags[i].constData(), 1, 16, Face, White, about(5, 5), cell, Round);
    }
    addMark("1.16 top ellipse left of centre", 1, 16, Top, White, about(7, 3), {5, 2, 14, 6}, Round);
    addMark("1.16 top ellipse right of centre", 1, 16, Top, White, about(7, 3), {24, 2, 14, 6}, Round);
    addMark("1.17 green triangle", 1, 17, Face, Green, about(17, 16), faceMiddle, PointingUp);
    addMark("1.18 green triangle", 1, 18, Face, Green, about(17, 16), faceMiddle, PointingUp);
    addMark("1.18 yellow top ellipse", 1, 18, Top, Yellow, about(14, 6), topMiddle, Round);

    addMark("2.1 light grey triangle", 2, 1, Face, LightGrey, about(17, 14), faceMiddle, PointingUp);
    addMark("2.2 yellow dot lower right", 2, 2, Face, Yellow, about(11, 10), lowerRight, Round);
    addMark("2.3 upper blue bar", 2, 3, Face, Blue, about(30, 9), {19, 24, 6, 4}, Solid); // 5 pixels apart
    // Bars 9 high and 5 apart have centres 14 rows apart, as do the two places, 24 and 38.
    addMark("2.3 lower blue bar", 2, 3, Face, Blue, about(30, 9), {19, 38, 6, 4}, Solid);
    addMark("2.4 blue bar at mid-height", 2, 4, Face, Blue, about(30, 9), faceMiddle, Solid);
    addMark("2.5 white top ellipse", 2, 5, Top, White, about(7, 4), turnedTop, Round);
    addMark("2.5 white back patch", 2, 5, Back, White, about(7, 6), backPlace(7), Solid);
    addMark("2.6 white dot upper middle", 2, 6, Face, White, about(11, 11), turnedUpperMiddle, Round);
    // The upper edge of this patch slants, which leaves part of its box unfilled, so Solid would
    // fail. The patch of 2.5 has a level edge and can be held to it.
    addMark("2.6 narrow white back patch", 2, 6, Back, White, about(5, 9), backPlace(5), AnyOutline);
    addMark("2.7 narrow white back patch", 2, 7, Back, White, about(5, 9), backPlace(5), AnyOutline);
    addMark("2.8 pink dot lower right", 2, 8, Face, Pink, about(11, 10), lowerRight, Round);
    // The grey has to take the full 42 × 10 of the dome, give or take a pixel, unlike the white
    // domes, which leave black around them.
    addMark("2.9 grey dome", 2, 9, Top, Grey, about(42, 10), wholeDome, AnyOutline);
    addMark("2.9 white diamond a little above the middle", 2, 9, Face, White, about(22, 13), aboveMiddle, Diamond);
    addMark("2.10 white dome", 2, 10, Top, White, {{36, 7}, {40, 7}}, wholeDome, AnyOutline);
    addMark("2.10 black band above the face", 2, 10, DomeBand, Black, about(42, 2), {19, 8, 6, 2}, Solid);
    // For a sign the row tests size and quarter only; which sign it should be stands in the tag.
    addMark("2.10 8 upper left", 2, 10, Face, White, sign, upperLeft, AnyOutline);
    addMark("2.10 0 upper right", 2, 10, Face, White, sign, upperRight, AnyOutline);
    addMark("2.10 white dot lower left", 2, 10, Face, White, about(9, 9), lowerLeft, Round);
    addMark("2.10 E lower right", 2, 10, Face, White, sign, lowerRight, AnyOutline);
    addMark("2.11 E upper left", 2, 11, Face, White, sign, upperLeft, AnyOutline);
    addMark("2.11 1 upper right", 2, 11, Face, White, sign, upperRight, AnyOutline);
    addMark("2.11 X lower left", 2, 11, Face, White, sign, lowerLeft, AnyOutline);
    addMark("2.11 5 lower right", 2, 11, Face, White, sign, lowerRight, AnyOutline);
    addMark("2.11 white dot in the middle", 2, 11, Face, White, about(8, 8), faceMiddle, Round);
    addMark("2.12 K upper left", 2, 12, Face, White, sign, upperLeft, AnyOutline);
    addMark("2.12 white diamond upper right", 2, 12, Face, White, about(10, 11), upperRight, Diamond);
    addMark("2.12 B lower left", 2, 12, Face, White, sign, lowerLeft, AnyOutline);
    addMark("2.12 6 lower right", 2, 12, Face, White, sign, lowerRight, AnyOutline);
    // The two signs of an upper line stand side by side about the middle, so their places are 12
    // columns each, x 10 to 21 and 22 to 33, instead of the full quarters.
    addMark("2.13 9 on the upper line", 2, 13, Face, White, sign, {10, 10, 12, 22}, AnyOutline);
    addMark("2.13 0 on the upper line", 2, 13, Face, White, sign, {22, 10, 12, 22}, AnyOutline);
    addMark("2.13 white diamond lower left", 2, 13, Face, White, about(10, 11), lowerLeft, Diamond);
    addMark("2.13 B lower right", 2, 13, Face, White, sign, lowerRight, AnyOutline);
    addMark("2.14 8 on the upper line", 2, 14, Face, White, sign, {10, 10, 12, 22}, AnyOutline);
    addMark("2.14 9 on the upper line", 2, 14, Face, White, sign, {22, 10, 12, 22}, AnyOutline);
    addMark("2.14 Б lower left", 2, 14, Face, White, sign, lowerLeft, AnyOutline);
    addMark("2.14 white diamond lower right", 2, 14, Face, White, about(10, 11), lowerRight, Diamond);
    addMark("2.15 white triangle on the upper line", 2, 15, Face, White, about(13, 10), upperLine, PointingUp);
    addMark("2.15 V lower left", 2, 15, Face, White, sign, lowerLeft, AnyOutline);
    addMark("2.15 7 lower right", 2, 15, Face, White, sign, lowerRight, AnyOutline);
    addMark(
        "2.16 white corner triangle upper left", 2, 16, Face, White, about(11, 11), {3, 10, 12, 12}, CornerUpperLeft);
    addMark("2.16 Г lower right", 2, 16, Face, White, sign, lowerRight, AnyOutline);
    addMark("2.17 3 down the right half", 2, 17, Face, White, turnedSign, turnedSignPlace(true, 0), AnyOutline);
    addMark("2.17 1 down the right half", 2, 17, Face, White, turnedSign, turnedSignPlace(true, 1), AnyOutline);
    addMark("2.17 6 down the right half", 2, 17, Face, White, turnedSign, turnedSignPlace(true, 2), AnyOutline);
    addMark("2.17 Б down the right half", 2, 17, Face, White, turnedSign, turnedSignPlace(true, 3), AnyOutline);
    // "W" level with "31", "5" level with "6Б"
    addMark("2.17 W down the left half", 2, 17, Face, White, turnedSign, {3, 13, 19, 18}, AnyOutline);
    // Rows 33 to 50 lie within the third and fourth slots of the right half (32 to 53), just as
    // the place of "W", 13 to 30, lies within the first two (10 to 31).
    addMark("2.17 5 down the left half", 2, 17, Face, White, turnedSign, {3, 33, 19, 18}, AnyOutline);
    addMark("2.18 2 down the right half", 2, 18, Face, White, turnedSign, turnedSignPlace(true, 0), AnyOutline);
    addMark("2.18 8 down the right half", 2, 18, Face, White, turnedSign, turnedSignPlace(true, 1), AnyOutline);
    addMark("2.18 A down the right half", 2, 18, Face, White, turnedSign, turnedSignPlace(true, 2), AnyOutline);
    addMark("2.18 1 down the right half", 2, 18, Face, White, turnedSign, turnedSignPlace(true, 3), AnyOutline);
    addMark("2.18 9 down the left half", 2, 18, Face, White, turnedSign, turnedSignPlace(false, 0), AnyOutline);
    addMark("2.18 5 down the left half", 2, 18, Face, White, turnedSign, turnedSignPlace(false, 1), AnyOutline);
    addMark("2.18 0 down the left half", 2, 18, Face, White, turnedSign, turnedSignPlace(false, 2), AnyOutline);
    addMark("2.18 last 9 down the left half", 2, 18, Face, White, turnedSign, turnedSignPlace(false, 3), AnyOutline);
}

void tst_NonStandardPictures::marksShowAsDescribed()
{
    QFETCH(QString, image);
    QFETCH(int, part);
    QFETCH(uint, colour);
    QFETCH(QSize, smallest);
    QFETCH(QSize, largest);
    QFETCH(QRect, centreIn);
    QFETCH(int, outline);

    QImage shown;
    QPoint bodyAt;
    Body body = Body::None;
    QVERIFY(grab(image, &shown, &bodyAt, &body));
    // The body kind picks the box, and the body's place moves it into the picture. Searching only
    // this part keeps marks of the same colour elsewhere on the body out of the result.
    const QList<QRect> found = blobs(shown, partBox(Part(part), body).translated(bodyAt), colour);
    bool matched = false;
    for (const QRect &box : found) {
        const QSize size = box.size();
        // One fitting area is enough, and others may exist: each of the 16 dots of 1.16 is found
        // among all of them. The cheap size and place tests come before the outline, which counts
        // pixels.
        matched = matched
            || (size.width() >= smallest.width() && size.width() <= largest.width()
                && size.height() >= smallest.height() && size.height() <= largest.height()
                && centreIn.translated(bodyAt).contains(box.center())
                && hasOutline(shown, box, colour, Outline(outline)));
    }
    QVERIFY2(matched, qPrintable(QStringLiteral("found: ") + describe(found)));
}

void tst_NonStandardPictures::unmarkedPartsShowOnlyTheBody_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("part");

    // For 1.15 and 2.10 only the dome's top row is listed, as the white fill covers rows below it.
    // For 2.16 two quarters are listed because the other two carry marks.
    const struct {
        int page;
        int option;
        Part part;
    } unmarked[] = {
        {1, 1, Top},
        {1, 2, Top},
        {1, 4, Top},
        {1, 6, Top},
        {1, 7, Top},
        {1, 8, Face},
        {1, 9, Face},
        {1, 11, Top},
        {1, 12, Top},
        {1, 14, Face},
        {1, 15, Face},
        {1, 15, DomeTopRow},
        {1, 17, Top},
        {2, 1, Top},
        {2, 2, Top},
        {2, 3, Top},
        {2, 4, Top},
        {2, 5, Face},
        {2, 6, Top},
        {2, 7, Face},
        {2, 7, Top},
        {2, 8, Top},
        {2, 10, DomeTopRow},
        {2, 11, Top},
        {2, 12, Top},
        {2, 13, Top},
        {2, 14, Top},
        {2, 15, Top},
        {2, 16, Top},
        {2, 16, FaceUpperRight},
        {2, 16, FaceLowerLeft},
        {2, 17, Top},
        {2, 18, Top},
    };
    // Indexed by the enum value, so the names must keep the order of Part, and a new part needs
    // its name at the same position.
    const char *partNames[] = {"face", "top", "back", "dome's top row", "band", "upper right", "lower left"};
    for (const auto &row : unmarked) {
        QTest::addRow("%d.%d %s", row.page, row.option, partNames[row.part])
            << imageName(row.page, row.option) << int(row.part);
    }
}

void tst_NonStandardPictures::unmarkedPartsShowOnlyTheBody()
{
    QFETCH(QString, image);
    QFETCH(int, part);
    QImage shown;
    QPoint bodyAt;
    Body body = Body::None;
    QVERIFY(grab(image, &shown, &bodyAt, &body));
    const QRect box = partBox(Part(part), body).translated(bodyAt);
    const QList<QRgb> allowed = bodyColours(Part(part));
    // The first foreign pixel ends the test and is reported with its colour in six hex digits, the
    // alpha masked off, and its place in picture coordinates.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            QVERIFY2(allowed.contains(shown.pixel(x, y)),
                     qPrintable(QStringLiteral("#%1 at (%2, %3)")
                                    .arg(shown.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                                    .arg(x)
                                    .arg(y)));
        }
    }
}

void tst_NonStandardPictures::turnedBodyIsDrawnAsDescribed_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("patchRises"); // the back patch's upper edge rises to the right
    QTest::newRow("2.5") << imageName(2, 5) << false;
    QTest::newRow("2.6") << imageName(2, 6) << true;
    QTest::newRow("2.7") << imageName(2, 7) << true;
}

void tst_NonStandardPictures::turnedBodyIsDrawnAsDescribed()
{
    QFETCH(QString, image);
    QFETCH(bool, patchRises);
    QImage shown;
    QPoint bodyAt;
    QVERIFY(grab(image, &shown, &bodyAt));
    // Takes body coordinates. Since the body stands one pixel in, x = -1 is still a column of the
    // picture, which the tests just left of the body rely on.
    const auto at = [&](int x, int y) {
        return shown.pixel(bodyAt + QPoint(x, y));
    };
    // Rows count downwards, so a larger result means lower in the picture, and -1 means that the
    // colour is missing from the column. The limit of 110 keeps the search inside the control's
    // 113 rows.
    const auto firstRow = [&](int x, QRgb colour) {
        for (int y = 0; y < 110; ++y) {
            if (at(x, y) == colour)
                return y;
        }
        return -1;
    };
    const auto lastRow = [&](int x, QRgb colour) {
        for (int y = 110; y >= 0; --y) {
            if (at(x, y) == colour)
                return y;
        }
        return -1;
    };

    // the face: 22 wide from the body's left edge, with no black edge there, its top falling about 7
    const int halfHeight = 36;
    QCOMPARE(at(-1, halfHeight), Background);
    // Counts brown pixels from the left edge until the black band stops the run. Row 36 suits this
    // because the white dot of 2.6 ends above it: its centre is at row 25 at the lowest and it is
    // at most 12 high.
    int faceWidth = 0;
    while (at(faceWidth, halfHeight) == Brown)
        ++faceWidth;
    QCOMPARE(faceWidth, 22);
    // Columns 0 and 21 are the first and last of the face. Tops at rows 10 and 17 give 7.
    const int fall = firstRow(21, Brown) - firstRow(0, Brown);
    QVERIFY2(fall >= 6 && fall <= 8, qPrintable(QString::number(fall)));

    // the back: a black band 9 wide, straight outside, rounded at the bottom
    int bandWidth = 0;
    // Row 20 is below the slanting top edge and above the white back patch, so the black runs
    // unbroken across the band.
    for (int x = 22; at(x, 20) == Black; ++x)
        ++bandWidth;
    QCOMPARE(bandWidth, 9);
    // The outer column is tested for not being background rather than for black, because the white
    // patch reaches it.
    for (int y = 12; y <= 54; ++y)
        QVERIFY2(at(30, y) != Background && at(31, y) == Background, qPrintable(QString::number(y)));
    // The rounding shows as black ending at least 3 rows higher in the outer column than in the
    // inner one.
    QVERIFY(lastRow(30, Black) <= lastRow(22, Black) - 3);
    // the top rises above the face's top edge, lowest towards the sides
    QVERIFY(firstRow(15, Black) <= firstRow(15, Brown) - 10);
    QVERIFY(firstRow(2, Black) > firstRow(15, Black));

    // the leads: 4 wide, 3 apart, each ending 2 or 3 pixels lower than the one to its left
    QList<int> leftEdges;
    // Row 75 is below the body and crosses all the leads. A left edge is a grey pixel with none to
    // its left.
    for (int x = 0; x < 31; ++x) {
        if (at(x, 75) == Grey && at(x - 1, 75) != Grey)
            leftEdges.append(x);
    }
    // Must hold before the loop, which reads three entries; a failed comparison leaves the
    // function.
    QCOMPARE(leftEdges.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Grey at offset 3 and background at offset 4 make the lead 4 wide. With 3 free columns
        // the next one starts 7 further on.
        QCOMPARE(at(leftEdges[i] + 3, 75), Grey);
        QCOMPARE(at(leftEdges[i] + 4, 75), Background);
        QCOMPARE(firstRow(leftEdges[i], Grey), lastRow(leftEdges[i], Brown) + 1); // from under the face
        if (i > 0) {
            QCOMPARE(leftEdges[i] - leftEdges[i - 1], 7);
            const int lower = lastRow(leftEdges[i], Grey) - lastRow(leftEdges[i - 1], Grey);
            QVERIFY2(lower >= 2 && lower <= 3, qPrintable(QString::number(lower)));
        }
    }

    // the back patch reaches the band's outer edge; its upper edge is level or rises to the right
    const int rise = firstRow(26, White) - firstRow(30, White);
    // Without white in either column both searches would give -1 and a rise of 0, which would pass
    // as a level edge. Columns 26 and 30 are the ends of the narrow patch, and the white top
    // ellipse of 2.5 does not reach that far right.
    QVERIFY(firstRow(30, White) > 0);
    if (patchRises)
        QVERIFY2(rise >= 2 && rise <= 3, qPrintable(QString::number(rise)));
    else
        QCOMPARE(rise, 0);
}

void tst_NonStandardPictures::turnedLinesReadDownwards_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("rightLine");
    QTest::newRow("2.17") << imageName(2, 17) << QStringLiteral("316Б");
    QTest::newRow("2.18") << imageName(2, 18) << QStringLiteral("28A1");
}

// The right half of the face shows the line as it is printed upright, turned a quarter turn
// clockwise: it reads from the top down, the tops of the signs towards the right.
void tst_NonStandardPictures::turnedLinesReadDownwards()
{
    QFETCH(QString, image);
    QFETCH(QString, rightLine);
    QImage shown;
    QPoint bodyAt;
    QVERIFY(grab(image, &shown, &bodyAt));
    // Joins the boxes of the separate signs into one box around the line, gaps included.
    QRect ink;
    for (const QRect &box : blobs(shown, QRect(22, 10, 18, 45).translated(bodyAt), White))
        ink |= box;

    QImage upright(Glyphs::signs.width(rightLine), Glyphs::signs.height, QImage::Format_RGB32);
    upright.fill(Brown);
    QPainter painter(&upright);
    drawGlyphs(painter, Glyphs::signs, {upright.width() / 2, 0}, rightLine, White);
    // Painting has to be finished before the image is read for turning.
    painter.end();
    // Positive angles turn clockwise here because y runs downwards. The first sign moves from the
    // left end to the top, and width and height change places.
    const QImage turned = upright.transformed(QTransform().rotate(90));
    // Equal sizes let both pictures be walked with the same x and y, starting at the corner of the
    // ink. They also require the signs to fill the rendered line to its edges.
    QCOMPARE(ink.size(), turned.size());
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            // Only white or not white is compared, so the colour behind the signs plays no part.
            QVERIFY2((shown.pixel(ink.topLeft() + QPoint(x, y)) == White) == (turned.pixel(x, y) == White),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

// "95 09" down the left half of picture 18: the space between the groups is plainly wider than
// the gaps between the signs of a group, and the whole line stays on the brown face.
void tst_NonStandardPictures::spacedTurnedLineReadsAsTwoGroups()
{
    QImage shown;
    QPoint bodyAt;
    QVERIFY(grab(imageName(2, 18), &shown, &bodyAt));
    const QRect leftHalf = QRect(3, 10, 19, 45).translated(bodyAt);
    // runs of rows with ink, read downwards
    const QList<QPair<int, int>> signs = rowRuns(shown, White, leftHalf);
    // Four runs mean that no two signs touch, and the gaps below may index up to the fourth.
    QCOMPARE(signs.size(), 4);
    // Free rows between sign i and the next. A run ending at row 19 and one starting at 22 give 22
    // - 19 - 1 = 2.
    const auto gap = [&](int i) {
        return signs[i + 1].first - signs[i].second - 1;
    };
    QCOMPARE(gap(0), 2);
    QCOMPARE(gap(2), 2);
    // Gap 1 lies between the groups. With 2 rows inside a group it has to be at least 6.
    QVERIFY2(gap(1) >= 3 * gap(0), qPrintable(QStringLiteral("space of %1 pixels").arg(gap(1))));
    // Strict comparisons, so at least one row of the face stays free above the first sign and
    // below the last.
    QVERIFY(signs.first().first > leftHalf.top());
    QVERIFY(signs.last().second < leftHalf.bottom());
}

MORVANE_TEST_MAIN(tst_NonStandardPictures)
#include "tst_nonstandardpictures.moc"
