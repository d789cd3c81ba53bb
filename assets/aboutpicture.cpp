// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutpicture.h"

#include "fonts.h"
#include "glyphs.h"
#include "palette.h"
#include "picture.h"
#include "picturepainter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

using Kt26::onFace;
using Kt26::onTop;
using namespace Palette;

constexpr QSize BodySize {Kt26::Width, Kt26::LeadsEnd};

// The red frame, 3 pixels wide, 2 pixels in from every edge, and what lies inside it.
constexpr int FrameWidth = 3;
constexpr QRect Frame = QRect(QPoint(), AboutPictureSize).adjusted(2, 2, -2, -2);
constexpr QRect Inside = Frame.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);

const Mark frameSides[] = {
    {Shape::Rect, Red, {Frame.left(), Frame.top(), Frame.width(), FrameWidth}},
    {Shape::Rect, Red, {Frame.left(), Inside.bottom() + 1, Frame.width(), FrameWidth}},
    {Shape::Rect, Red, {Frame.left(), Frame.top(), FrameWidth, Frame.height()}},
    {Shape::Rect, Red, {Inside.right() + 1, Frame.top(), FrameWidth, Frame.height()}},
};
const Picture background {AboutPictureSize, Body::None, {}, frameSides};

// A code marking: an inverted T for the type, "Г" for the group, "E" for the year, "0" for the month.
const Mark invertedT[] = {
    {Shape::Rect, White, {11, 16, 2, 10}},
    {Shape::Rect, White, {8, 26, 8, 2}},
};
const Text codeSigns[] = {
    {{30, 16}, u"Г", &Glyphs::signs, White},
    {{12, 36}, u"E", &Glyphs::signs, White},
    {{30, 36}, u"0", &Glyphs::signs, White},
};
const Picture codeBody {BodySize, Body::Standard, {}, invertedT, {}, codeSigns};

// Shrunk to 3/4, boxes whose edges lie on multiples of 4 land on whole pixels: the dots come out round.
const Mark fourDots[] = {
    {Shape::Ellipse, Green, onFace(12, 12, -7, -10)},
    {Shape::Ellipse, Yellow, onFace(12, 12, 9, -10)},
    {Shape::Ellipse, White, onFace(12, 12, -7, 10)},
    {Shape::Ellipse, Red, onFace(12, 12, 9, 10)},
};
const Picture fourDotBody {BodySize, Body::Standard, {}, fourDots};

// Shrunk to 1/2, so the boxes' edges lie on even numbers.
const Mark twoDots[] = {
    {Shape::Ellipse, Grey, onFace(14, 14, 0, -1)},
    {Shape::Ellipse, Green, onTop(26, 6)},
};
const Picture twoDotBody {BodySize, Body::Standard, {}, twoDots};

// The three bodies from left to right, each shrunk by `scale`, their leads ending on the line
// y = LeadsLine.
struct StandingBody {
    const Picture *picture;
    int left;
    qreal scale;
};
constexpr int LeadsLine = 128;
const StandingBody bodies[] = {
    {&codeBody, 44, 1},
    {&fourDotBody, 122, 0.75},
    {&twoDotBody, 192, 0.5},
};

void paintBody(QPainter &painter, const StandingBody &body)
{
    // the top is computed back from the line and kept on a whole pixel, so that the marks'
    // edges fall where the scale puts them; a lead end halfway into a pixel fills that pixel
    painter.save();
    painter.translate(body.left, LeadsLine - std::ceil(BodySize.height() * body.scale));
    painter.scale(body.scale, body.scale);
    paintPicture(painter, *body.picture);
    painter.restore();
}

constexpr QRect TitleBox {Inside.left(), 134, Inside.width(), 56};
// The title keeps this much clear of the frame on either side, whatever face sets it.
constexpr int TitleMargin = 12;

// The name is set in URW's Z003, a chancery script with swash capitals; where it is missing,
// an italic serif takes its place, a little smaller since it runs wider. Faces wider still, as
// the serifs of other systems are, are set as large as leaves the margin free.
QFont titleFont(const QString &title)
{
    const QString script = QStringLiteral("Z003");
    // asking the font database costs as much as painting the whole picture: asked once
    static const bool haveScript = QFontDatabase::hasFamily(script);
    QFont font(haveScript ? script : QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setStyleStrategy(QFont::NoAntialias);
    constexpr int Room = TitleBox.width() - 2 * TitleMargin;
    for (int size = haveScript ? 46 : 38; size > 12; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).tightBoundingRect(title).width() <= Room)
            break;
    }
    return font;
}

QFont addressFont()
{
    QFont font;
    font.setFamilies(Fonts::sansSerif());
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void paintTitle(QPainter &painter, const QString &title)
{
    painter.setFont(titleFont(title));
    painter.setPen(QColor(Navy));
    painter.drawText(TitleBox, Qt::AlignCenter, title);
}

// One wave whose swing swells towards the middle and dies away at both ends.
void paintFlourish(QPainter &painter)
{
    constexpr int Length = 160;
    constexpr int Left = (AboutPictureSize.width() - Length) / 2;
    constexpr int MiddleY = 198;
    constexpr qreal Swing = 7;
    constexpr qreal Waves = 2.5;
    using std::numbers::pi;
    QPolygon wave;
    for (int x = 0; x <= Length; ++x) {
        const qreal t = qreal(x) / Length;
        const qreal y = MiddleY - Swing * std::sin(pi * t) * std::sin(2 * pi * Waves * t);
        wave << QPoint(Left + x, qRound(y));
    }
    painter.setPen(QPen(QColor(Navy), 2));
    painter.drawPolyline(wave);
}

void paintAddress(QPainter &painter, const QString &webAddress)
{
    painter.setFont(addressFont());
    painter.setPen(QColor(DarkRed));
    painter.drawText(Inside.adjusted(0, 0, -4, -3), Qt::AlignRight | Qt::AlignBottom, webAddress);
}

} // namespace

void paintAboutPicture(QPainter &painter, const QString &title, const QString &webAddress)
{
    paintPicture(painter, background);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const StandingBody &body : bodies)
        paintBody(painter, body);
    paintTitle(painter, title);
    paintFlourish(painter);
    paintAddress(painter, webAddress);
    painter.restore();
}

QImage renderAboutPicture(const QString &title, const QString &webAddress)
{
    QImage image(AboutPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    paintAboutPicture(painter, title, webAddress);
    return image;
}
