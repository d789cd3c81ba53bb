// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include "aboutpicture.h"
#include "aboutwindow.h"
#include "palette.h"
#include "picture.h"
#include "programinfo.h"

namespace {

const QString WebAddress = QString::fromLatin1(ProgramInfo::WebAddress);

struct BodyFound {
    QRect outline; // the black of dome and side edges
    int leadsEnd; // the last row of grey under the body
};

// The bodies are the only black in the picture: each is a run of columns holding black.
QList<BodyFound> findBodies(const QImage &image)
{
    QList<BodyFound> bodies;
    const QRect upperHalf(0, 0, image.width(), image.height() / 2);
    int runStart = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool black
            = x < image.width() && !colourBounds(image, Palette::Black, {x, 0, 1, upperHalf.height()}).isEmpty();
        if (black && runStart < 0)
            runStart = x;
        if (!black && runStart >= 0) {
            const QRect columns(runStart, 0, x - runStart, image.height());
            const QRect outline = colourBounds(image, Palette::Black, columns & upperHalf);
            bodies.append({outline, colourBounds(image, Palette::Grey, columns).bottom()});
            runStart = -1;
        }
    }
    return bodies;
}

} // namespace

class tst_AboutPicture : public QObject
{
    Q_OBJECT

private slots:
    void frameShouldBeRedThreeWideTwoIn();
    void bodiesShouldFallInSizeAndStandOnOneLine();
    void bodiesShouldCarryTheirMarks();
    void titleAndFlourishShouldBeNavyAcrossTheMiddle();
    void addressShouldBeDarkRedAtTheBottomRight();
    void windowShouldShowThePictureAtNaturalSize();

private:
    const QImage m_picture = renderAboutPicture(QString::fromLatin1(ProgramInfo::Title), WebAddress);
};

void tst_AboutPicture::frameShouldBeRedThreeWideTwoIn()
{
    QCOMPARE(m_picture.size(), QSize(272, 276));
    const QRect outer = m_picture.rect().adjusted(2, 2, -2, -2);
    const QRect inner = outer.adjusted(3, 3, -3, -3);
    const QRect clearInside = inner.adjusted(1, 1, -1, -1);
    for (int y = 0; y < m_picture.height(); ++y) {
        for (int x = 0; x < m_picture.width(); ++x) {
            const QPoint p(x, y);
            const bool red = m_picture.pixel(p) == Palette::Red;
            const bool inFrame = outer.contains(p) && !inner.contains(p);
            if (inFrame || !clearInside.contains(p))
                QVERIFY2(red == inFrame, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
    QCOMPARE(m_picture.pixel(0, 0), Palette::LightGrey);
    QCOMPARE(m_picture.pixel(136, 6), Palette::LightGrey);
}

void tst_AboutPicture::bodiesShouldFallInSizeAndStandOnOneLine()
{
    const QList<BodyFound> bodies = findBodies(m_picture);
    QCOMPARE(bodies.size(), 3);
    QCOMPARE(bodies[0].outline.width(), Kt26::Width);
    QVERIFY(qAbs(bodies[1].outline.width() - 31) <= 1);
    QVERIFY(qAbs(bodies[2].outline.width() - 22) <= 1);
    for (int i = 1; i < 3; ++i) {
        QVERIFY(bodies[i].outline.top() > bodies[i - 1].outline.top());
        QCOMPARE(bodies[i].leadsEnd, bodies[0].leadsEnd);
        QVERIFY(bodies[i].outline.left() > bodies[i - 1].outline.right());
    }
    QVERIFY(bodies[0].leadsEnd < m_picture.height() / 2);
}

void tst_AboutPicture::bodiesShouldCarryTheirMarks()
{
    const QList<BodyFound> bodies = findBodies(m_picture);
    QCOMPARE(bodies.size(), 3);

    // the code marking: a white sign in each quarter of the face
    const QRect face = bodies[0].outline.adjusted(0, Kt26::DomeHeight, 0, 0);
    const QSize quarter = face.size() / 2;
    for (const QPoint corner : {face.topLeft(),
                                face.topLeft() + QPoint(quarter.width(), 0),
                                face.topLeft() + QPoint(0, quarter.height()),
                                face.topLeft() + QPoint(quarter.width(), quarter.height())}) {
        const QRect sign = colourBounds(m_picture, Palette::White, {corner, quarter});
        QVERIFY2(sign.height() >= 10, qPrintable(QStringLiteral("quarter at %1, %2").arg(corner.x()).arg(corner.y())));
    }

    // four dots: green and yellow above, white and red below
    const QRect four = bodies[1].outline;
    const QRect green = colourBounds(m_picture, Palette::Green, four);
    const QRect yellow = colourBounds(m_picture, Palette::Yellow, four);
    const QRect white = colourBounds(m_picture, Palette::White, four);
    const QRect red = colourBounds(m_picture, Palette::Red, four);
    for (const QRect &dot : {green, yellow, white, red})
        QVERIFY(dot.width() >= 5 && dot.width() == dot.height());
    QVERIFY(green.bottom() < white.top() && yellow.bottom() < red.top());
    QVERIFY(green.right() < yellow.left() && white.right() < red.left());

    // a grey dot on the face under a green ellipse on the top
    const QRect two = bodies[2].outline;
    const QRect dot = colourBounds(m_picture, Palette::Grey, two.adjusted(0, 0, 0, -1));
    const QRect top = colourBounds(m_picture, Palette::Green, two);
    QVERIFY(!dot.isEmpty() && !top.isEmpty());
    QVERIFY(top.bottom() < dot.top());
    QVERIFY(top.width() > 2 * top.height());
    QVERIFY(qAbs(dot.center().x() - two.center().x()) <= 1);
}

void tst_AboutPicture::titleAndFlourishShouldBeNavyAcrossTheMiddle()
{
    // navy rows form two bands: the name, then the flourish under it
    const QList<QPair<int, int>> bands = rowRuns(m_picture, Palette::Navy, m_picture.rect());
    QCOMPARE(bands.size(), 2);
    const auto [titleTop, titleBottom] = bands[0];
    const auto [flourishTop, flourishBottom] = bands[1];
    // in the middle third, under the bodies
    const int third = m_picture.height() / 3;
    QVERIFY(titleTop + titleBottom > 2 * third && titleTop + titleBottom < 4 * third);
    // a large title: 33 rows in the script; a face wider than it is set smaller to keep its margins
    const int titleRows = titleBottom - titleTop + 1;
    QVERIFY2(titleRows >= 20, qPrintable(QString::number(titleRows)));
    QVERIFY(titleTop > findBodies(m_picture).first().leadsEnd);

    const QRect title
        = colourBounds(m_picture, Palette::Navy, {0, titleTop, m_picture.width(), titleBottom - titleTop + 1});
    QVERIFY(title.width() > m_picture.width() / 2);
    QVERIFY(qAbs(title.center().x() - m_picture.width() / 2) <= 10);
    // clear of the frame, whatever face sets it: its inside begins 5 pixels in from either edge
    constexpr int Clear = 10;
    QVERIFY2(title.left() >= 5 + Clear && title.right() < m_picture.width() - 5 - Clear,
             qPrintable(QStringLiteral("title from x = %1 to %2").arg(title.left()).arg(title.right())));

    // one unbroken wavy line: navy in every column it spans, and more than a pen's width high
    const QRect flourish
        = colourBounds(m_picture, Palette::Navy, {0, flourishTop, m_picture.width(), flourishBottom - flourishTop + 1});
    QVERIFY(flourish.height() > 4 && flourish.height() < 20);
    QVERIFY(flourish.width() > title.width() / 2);
    for (int x = flourish.left(); x <= flourish.right(); ++x)
        QVERIFY(!colourBounds(m_picture, Palette::Navy, {x, flourish.top(), 1, flourish.height()}).isEmpty());
}

void tst_AboutPicture::addressShouldBeDarkRedAtTheBottomRight()
{
    const QRect address = colourBounds(m_picture, Palette::DarkRed, m_picture.rect());
    QVERIFY(!address.isEmpty());
    QVERIFY(address.left() > m_picture.width() / 3);
    QVERIFY(address.top() > m_picture.height() * 3 / 4);
    QVERIFY(address.height() <= 14);
    // inside the frame, clear of it
    QVERIFY(address.right() < m_picture.width() - 6);
    QVERIFY(address.bottom() < m_picture.height() - 6);
    QVERIFY(m_picture.width() - 6 - address.right() < 12);
}

void tst_AboutPicture::windowShouldShowThePictureAtNaturalSize()
{
    AboutWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CHILD(image, QWidget, &window, "Image1");
    QCOMPARE(image->geometry(), QRect(8, 8, 273, 281));
    if (image->devicePixelRatio() != 1)
        QSKIP("the comparison needs a device pixel ratio of 1");
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(QRect(QPoint(), m_picture.size())), m_picture);
}

MORVANE_TEST_MAIN(tst_AboutPicture)
#include "tst_aboutpicture.moc"
