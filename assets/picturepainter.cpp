// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepainter.h"

#include "glyphs.h"
#include "palette.h"
#include "picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize TagSize {16, 21};
constexpr int ArrowheadLength = 5;
// Chosen signs are printed in white, as the signs on the marked bodies are.
constexpr QRgb SignInk = Palette::White;

void fillPath(QPainter &painter, const QPainterPath &path, QRgb colour)
{
    painter.fillPath(path, QColor(colour));
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Straight-edged shapes are filled row by row, so that each comes out exactly as large as its
// box and symmetric, whatever the slope of its edges.
struct Span {
    int left; // from the box's left edge
    int width;
};

// Widths narrowing evenly from w at distance 0 to one or two pixels at distance `steps`.
int taperedWidth(int w, int distance, int steps)
{
    return w - 2 * (distance * (w - 1) / (2 * steps));
}

Span shapeSpan(Shape shape, QSize size, int row)
{
    const int w = size.width();
    const int steps = qMax(size.height() - 1, 1);
    const auto centred = [w](int width) {
        return Span {(w - width) / 2, width};
    };
    switch (shape) {
    case Shape::TriangleUp:
        return centred(taperedWidth(w, steps - row, steps));
    case Shape::TriangleDown:
        return centred(taperedWidth(w, row, steps));
    case Shape::Diamond:
    case Shape::DiamondOutline:
        return centred(taperedWidth(w, std::abs(2 * row - steps), steps));
    case Shape::CornerUpperLeft:
        return {0, w - row * (w - 1) / steps};
    case Shape::CornerLowerLeft:
        return {0, 1 + row * (w - 1) / steps};
    case Shape::CornerLowerRight: {
        const int width = 1 + row * (w - 1) / steps;
        return {w - width, width};
    }
    default:
        return {0, w};
    }
}

bool inShape(Shape shape, QSize size, int x, int row)
{
    if (row < 0 || row >= size.height())
        return false;
    const Span span = shapeSpan(shape, size, row);
    return x >= span.left && x < span.left + span.width;
}

void paintSpans(QPainter &painter, const Mark &mark)
{
    const QColor ink(mark.colour);
    const QSize size = mark.box.size();
    for (int row = 0; row < size.height(); ++row) {
        const Span span = shapeSpan(mark.shape, size, row);
        painter.fillRect(mark.box.x() + span.left, mark.box.y() + row, span.width, 1, ink);
    }
}

// The shape's own pixels that touch the outside.
void paintOutline(QPainter &painter, const Mark &mark)
{
    const QColor ink(mark.colour);
    const QSize size = mark.box.size();
    for (int row = 0; row < size.height(); ++row) {
        for (int x = 0; x < size.width(); ++x) {
            if (inShape(mark.shape, size, x, row)
                && !(inShape(mark.shape, size, x - 1, row) && inShape(mark.shape, size, x + 1, row)
                     && inShape(mark.shape, size, x, row - 1) && inShape(mark.shape, size, x, row + 1)))
                painter.fillRect(mark.box.x() + x, mark.box.y() + row, 1, 1, ink);
        }
    }
}

// The upper half of the ellipse as wide as the box and twice as high: its base is the box's bottom.
QPainterPath domePath(const QRectF &r)
{
    QPainterPath path(QPointF(r.right(), r.bottom()));
    path.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * r.height()), 0, 180);
    path.closeSubpath();
    return path;
}

void paintDottedFrame(QPainter &painter, const QRect &box, QRgb colour)
{
    const QColor ink(colour);
    for (int x = box.left(); x <= box.right(); x += 2) {
        painter.fillRect(x, box.top(), 1, 1, ink);
        painter.fillRect(x, box.bottom(), 1, 1, ink);
    }
    for (int y = box.top(); y <= box.bottom(); y += 2) {
        painter.fillRect(box.left(), y, 1, 1, ink);
        painter.fillRect(box.right(), y, 1, 1, ink);
    }
}

void paintMark(QPainter &painter, const Mark &mark)
{
    const QRectF r(mark.box);
    QPainterPath path;
    switch (mark.shape) {
    case Shape::Rect:
        painter.fillRect(mark.box, QColor(mark.colour));
        return;
    case Shape::DottedFrame:
        paintDottedFrame(painter, mark.box, mark.colour);
        return;
    case Shape::DiamondOutline:
        paintOutline(painter, mark);
        return;
    case Shape::TriangleUp:
    case Shape::TriangleDown:
    case Shape::Diamond:
    case Shape::CornerUpperLeft:
    case Shape::CornerLowerLeft:
    case Shape::CornerLowerRight:
        paintSpans(painter, mark);
        return;
    case Shape::Ellipse:
        path.addEllipse(r);
        break;
    case Shape::QuarterDisc:
        path.moveTo(r.bottomLeft());
        path.arcTo(QRectF(r.left() - r.width(), r.top(), 2 * r.width(), 2 * r.height()), 90, -90);
        path.closeSubpath();
        break;
    case Shape::HalfDisc:
        path.moveTo(r.topLeft());
        path.arcTo(QRectF(r.left() - r.width(), r.top(), 2 * r.width(), r.height()), 90, -180);
        path.closeSubpath();
        break;
    case Shape::Dome:
        path = domePath(r);
        break;
    case Shape::RisingTop:
        path = polygonPath({{r.left(), r.top() + r.width() / 2}, r.topRight(), r.bottomRight(), r.bottomLeft()});
        break;
    }
    fillPath(painter, path, mark.colour);
}

void paintStandardBody(QPainter &painter)
{
    using namespace Kt26;
    // every body has the same dome: its outline is worked out once
    static const QPainterPath dome = domePath(Dome);
    fillPath(painter, dome, Palette::Black);

    painter.fillRect(Face, QColor(Palette::Black));
    painter.fillRect(Brown, QColor(Palette::Brown));
    // slightly rounded bottom corners
    painter.fillRect(Face.left(), Face.bottom(), 1, 1, QColor(Palette::Background));
    painter.fillRect(Face.right(), Face.bottom(), 1, 1, QColor(Palette::Background));

    for (const int x : LeadX)
        painter.fillRect(x, Face.bottom() + 1, LeadWidth, LeadLength, QColor(Palette::Grey));
}

// The top, and the back falling straight to a rounded bottom; the face covers what lies before them.
QPainterPath turnedBodyBlack()
{
    using namespace Kt26::Turned;
    const QRectF back(Back);
    QPainterPath top;
    top.addEllipse(QRectF(TopOutline));
    QPainterPath straightBack;
    straightBack.addRect(back.adjusted(0, 0, 0, -BackRounding));
    QPainterPath roundedBottom;
    roundedBottom.addEllipse(
        QRectF(back.left() - back.width(), back.bottom() - 2 * BackRounding, 2 * back.width(), 2 * BackRounding));
    QPainterPath backArea;
    backArea.addRect(back);
    return top.united(straightBack).united(roundedBottom.intersected(backArea));
}

void paintTurnedBody(QPainter &painter)
{
    using namespace Kt26::Turned;
    const int faceBottom = FaceTop + FaceHeight;
    for (int i = 0; i < int(std::size(LeadX)); ++i)
        painter.fillRect(LeadX[i], faceBottom, Kt26::LeadWidth, LeadsEnd[i] - faceBottom, QColor(Palette::Grey));

    // the outline is the same on every turned body and costly to unite: it is worked out once
    static const QPainterPath black = turnedBodyBlack();
    fillPath(painter, black, Palette::Black);

    fillPath(
        painter,
        polygonPath({{0, FaceTop}, {FaceWidth, FaceTop + Slope}, {FaceWidth, faceBottom + Slope}, {0, faceBottom}}),
        Palette::Brown);
}

// Where a tag stands relative to the mark it names.
bool standsLeft(const Tag &tag)
{
    return tag.corner == Qt::TopLeftCorner || tag.corner == Qt::BottomLeftCorner;
}

bool standsAbove(const Tag &tag)
{
    return tag.corner == Qt::TopLeftCorner || tag.corner == Qt::TopRightCorner;
}

// The tag's box, placed so that the line from its inner corner reaches `target` at 45 degrees.
QRect tagBox(const Tag &tag, QPoint target)
{
    const bool left = standsLeft(tag);
    const bool above = standsAbove(tag);
    const int innerY = above ? tag.top + TagSize.height() - 1 : tag.top;
    const int steps = std::abs(target.y() - innerY);
    const int innerX = left ? target.x() - steps : target.x() + steps;
    const int boxLeft = left ? innerX - (TagSize.width() - 1) : innerX;
    return {QPoint(boxLeft, tag.top), TagSize};
}

void paintTag(QPainter &painter, const Tag &tag, QPoint target)
{
    const QRect box = tagBox(tag, target);
    const QColor red(Palette::Red);
    painter.fillRect(box, red);
    drawGlyphs(painter,
               Glyphs::tagDigits,
               {box.left() + box.width() / 2, box.top() + (box.height() - Glyphs::tagDigits.height) / 2},
               QStringView(&tag.digit, 1),
               Palette::Black);

    const bool left = standsLeft(tag);
    const bool above = standsAbove(tag);
    const QPoint step(left ? 1 : -1, above ? 1 : -1);
    const QPoint inner(left ? box.right() : box.left(), above ? box.bottom() : box.top());
    for (QPoint p = inner + step; p != target + step; p += step)
        painter.fillRect(p.x(), p.y(), 1, 1, red);
    // a filled arrowhead whose tip is the target, symmetric about the line
    for (int i = 0; i < ArrowheadLength; ++i) {
        for (int j = 0; i + j < ArrowheadLength; ++j)
            painter.fillRect(target.x() - i * step.x(), target.y() - j * step.y(), 1, 1, red);
    }
}

QPoint centreOf(const QRect &box)
{
    return {box.x() + box.width() / 2, box.y() + box.height() / 2};
}

// A symbol of another picture, in white, centred on `centre` but kept on the brown face, which
// the widest symbols would otherwise leave.
void paintSymbol(QPainter &painter, const Choice &choice, QPoint centre)
{
    const QRect &symbol = choice.symbol;
    const int left
        = qBound(Kt26::Brown.left(), centre.x() - symbol.width() / 2, Kt26::Brown.right() + 1 - symbol.width());
    const QPoint offset = QPoint(left, centre.y() - symbol.height() / 2) - symbol.topLeft();
    for (const Mark &mark : choice.symbols->marks) {
        if (symbol.contains(mark.box))
            paintMark(painter, {mark.shape, SignInk, mark.box.translated(offset)});
    }
}

bool hasGlyphs(const GlyphSet &set, QStringView text)
{
    return std::all_of(text.begin(), text.end(), [&set](QChar c) { return set.find(c.unicode()); });
}

// A letter or digit in the bodies' own signs where they have it, else in the program's face,
// bold and unsmoothed so that it keeps the picture's one colour, and as large as fits the cell.
void paintSign(QPainter &painter, const QString &sign, const QRect &cell)
{
    const QPoint centre = centreOf(cell);
    if (hasGlyphs(Glyphs::signs, sign)) {
        drawGlyphs(painter, Glyphs::signs, {centre.x(), centre.y() - Glyphs::signs.height / 2}, sign, SignInk);
        return;
    }
    const QRect room = cell.adjusted(1, 1, -1, -1);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(true); // nearer the 2-pixel strokes of the own signs
    QRect ink;
    for (int pixels = room.height(); pixels > 4; --pixels) {
        font.setPixelSize(pixels);
        ink = QFontMetrics(font).tightBoundingRect(sign);
        if (ink.width() <= room.width() && ink.height() <= room.height())
            break;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(SignInk));
    painter.drawText(centre - ink.center(), sign);
    painter.restore();
}

void paintChosenSign(QPainter &painter, const Choice &choice, const QRect &cell)
{
    if (choice.symbols)
        paintSymbol(painter, choice, centreOf(cell));
    else if (!choice.sign.isEmpty())
        paintSign(painter, choice.sign, cell);
}

bool printsSign(const Choice &choice)
{
    return choice.symbols || !choice.sign.isEmpty();
}

} // namespace

void paintPicture(QPainter &painter, const Picture &picture, std::span<const Choice> choices)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(QPoint(), picture.size), QColor(Palette::Background));

    painter.translate(picture.bodyAt);
    if (picture.body == Body::Standard)
        paintStandardBody(painter);
    else if (picture.body == Body::Turned)
        paintTurnedBody(painter);
    const size_t chosenMarks = std::min(choices.size(), picture.marks.size());
    for (size_t i = 0; i < picture.marks.size(); ++i) {
        const Choice chosen = i < chosenMarks ? choices[i] : Choice();
        const Mark &mark = picture.marks[i];
        if (chosen.paint)
            paintMark(painter, {mark.shape, *chosen.paint, mark.box});
        else if (!printsSign(chosen))
            paintMark(painter, mark);
    }
    for (const Text &text : picture.texts)
        drawGlyphs(painter, *text.glyphs, text.topCentre, text.text, text.colour, text.turn);
    painter.translate(-picture.bodyAt);

    for (const Tag &tag : picture.tags)
        paintTag(painter, tag, picture.bodyAt + centreOf(picture.marks[tag.mark].box));
    // over the tags' arrowheads, which would hide half of a small sign
    painter.translate(picture.bodyAt);
    for (size_t i = 0; i < chosenMarks; ++i)
        paintChosenSign(painter, choices[i], picture.marks[i].box);
    painter.restore();
}

QImage renderPicture(const Picture &picture, std::span<const Choice> choices)
{
    QImage image(picture.size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, picture, choices);
    return image;
}

QRect tagBox(const Picture &picture, const Tag &tag)
{
    return tagBox(tag, picture.bodyAt + centreOf(picture.marks[tag.mark].box));
}

void paintTagOutlines(QPainter &painter, const Picture &picture)
{
    const QColor light(Palette::White);
    for (const Tag &tag : picture.tags) {
        const QRect box = tagBox(picture, tag);
        painter.fillRect(box.left(), box.top(), box.width(), 1, light);
        painter.fillRect(box.left(), box.bottom(), box.width(), 1, light);
        painter.fillRect(box.left(), box.top(), 1, box.height(), light);
        painter.fillRect(box.right(), box.top(), 1, box.height(), light);
    }
}
