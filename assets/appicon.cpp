// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include "palette.h"
#include "picture.h"
#include "picturepainter.h"
#include "pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>

namespace {

using Kt26::onFace;
using namespace Palette;

// The tile, 4 pixels in from the edges, raised like a classic button: a white upper and left
// edge, a black lower and right edge with a grey one inside it.
constexpr QRect Tile {4, 4, 120, 120};
constexpr int TileW = Tile.width();
const Mark bevel[] = {
    {Shape::Rect, White, {0, 0, TileW - 1, 1}},
    {Shape::Rect, White, {0, 0, 1, TileW - 1}},
    {Shape::Rect, Black, {0, TileW - 1, TileW, 1}},
    {Shape::Rect, Black, {TileW - 1, 0, 1, TileW}},
    {Shape::Rect, Grey, {1, TileW - 2, TileW - 2, 1}},
    {Shape::Rect, Grey, {TileW - 2, 1, 1, TileW - 2}},
};
const Picture tile {Tile.size(), Body::None, {}, bevel};

// Inside the bevel, a position diagram cut off at the tile's lower edge, so that the leads run
// out of it: four dots in the quarters of the face, each named by its tag.
constexpr QRect Inside = Tile.adjusted(2, 2, -2, -2);
const Mark dots[] = {
    {Shape::Ellipse, Green, onFace(14, 14, -10, -12)},
    {Shape::Ellipse, Yellow, onFace(14, 14, 10, -12)},
    {Shape::Ellipse, White, onFace(14, 14, -10, 10)},
    {Shape::Ellipse, Cyan, onFace(14, 14, 10, 10)},
};
constexpr QPoint BodyAt {(Inside.width() - Kt26::Width) / 2, 30};
const Picture diagram {Inside.size(), Body::Standard, BodyAt, dots, Diagram::standardTags};

// The small sizes, each drawn for its own pixels rather than averaged down from the design:
// the tile, the body with its dome, face, leads and four dots at whole-pixel measures, and from
// 32 pixels up the two upper tags as red squares pointing at their dots; 16 and 24 pixels have
// room for the body and its dots only.
struct SmallIcon {
    int size;
    int margin; // transparent around the tile
    QRect face; // with its black side edges
    int dome; // the black dome's height above the face
    int dot; // each dot's side
    int tag; // each tag's side, 0 for none
};
constexpr SmallIcon smallIcons[] = {
    {16, 1, {4, 5, 8, 6}, 2, 2, 0},
    {24, 1, {6, 7, 12, 9}, 3, 3, 0},
    {32, 2, {9, 11, 14, 11}, 3, 4, 4},
    {48, 3, {14, 16, 20, 16}, 4, 6, 6},
};

const SmallIcon *smallIcon(int size)
{
    for (const SmallIcon &icon : smallIcons) {
        if (icon.size == size)
            return &icon;
    }
    return nullptr;
}

void fill(QPainter &painter, const QRect &box, QRgb colour)
{
    painter.fillRect(box, QColor(colour));
}

void paintSmallIcon(QPainter &painter, const SmallIcon &icon)
{
    const QRect tile(icon.margin, icon.margin, icon.size - 2 * icon.margin, icon.size - 2 * icon.margin);
    fill(painter, tile, Background);
    fill(painter, {tile.left(), tile.top(), tile.width() - 1, 1}, White);
    fill(painter, {tile.left(), tile.top(), 1, tile.height() - 1}, White);
    fill(painter, {tile.left(), tile.bottom(), tile.width(), 1}, Black);
    fill(painter, {tile.right(), tile.top(), 1, tile.height()}, Black);
    const int bevel = icon.size >= 32 ? 2 : 1; // a grey inner edge where there is room for it
    if (bevel == 2) {
        fill(painter, {tile.left() + 1, tile.bottom() - 1, tile.width() - 2, 1}, Grey);
        fill(painter, {tile.right() - 1, tile.top() + 1, 1, tile.height() - 2}, Grey);
    }

    const QRect face = icon.face;
    const int quarter = face.width() / 4;
    fill(painter, {face.left() + quarter, face.top() - icon.dome, face.width() - 2 * quarter, 1}, Black);
    fill(painter, {face.left(), face.top() - icon.dome + 1, face.width(), icon.dome - 1}, Black);
    fill(painter, face, Black);
    const QRect brown = face.adjusted(1, 0, -1, 0);
    fill(painter, brown, Brown);

    const int leadWidth = icon.size >= 48 ? 2 : 1;
    const int leadsEnd = tile.bottom() - bevel;
    for (const int sixth : {1, 3, 5}) {
        const int x = face.left() + face.width() * sixth / 6 - leadWidth / 2;
        fill(painter, {x, face.bottom() + 1, leadWidth, leadsEnd - face.bottom()}, Grey);
    }

    const QRgb colours[] = {Green, Yellow, White, Cyan};
    QPoint centres[4];
    for (int i = 0; i < 4; ++i) {
        centres[i] = {brown.left() + brown.width() * (1 + 2 * (i % 2)) / 4,
                      brown.top() + brown.height() * (1 + 2 * (i / 2)) / 4};
        const QRect dot(centres[i] - QPoint(icon.dot / 2, icon.dot / 2), QSize(icon.dot, icon.dot));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colours[i]));
        if (icon.dot <= 3)
            painter.drawRect(dot);
        else
            painter.drawEllipse(dot);
    }

    if (icon.tag == 0)
        return;
    const int in = tile.left() + bevel;
    const QRect tags[] = {{in, in, icon.tag, icon.tag}, {tile.right() - bevel - icon.tag + 1, in, icon.tag, icon.tag}};
    painter.setPen(QColor(Red));
    painter.drawLine(tags[0].bottomRight(), centres[0]);
    painter.drawLine(tags[1].bottomLeft(), centres[1]);
    fill(painter, tags[0], Red);
    fill(painter, tags[1], Red);
}

} // namespace

void paintAppIcon(QPainter &painter)
{
    painter.save();
    painter.translate(Tile.topLeft());
    paintPicture(painter, tile);
    painter.translate(Inside.topLeft() - Tile.topLeft());
    painter.setClipRect(QRect(QPoint(), diagram.size));
    paintPicture(painter, diagram);
    painter.restore();
}

QImage renderAppIcon(int size)
{
    if (const SmallIcon *icon = smallIcon(size)) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintSmallIcon(painter, *icon);
        return image;
    }
    const int scale = qMax(1, size / AppIcon::DesignSize);
    QImage image(AppIcon::DesignSize * scale, AppIcon::DesignSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintAppIcon(painter);
    painter.end();
    if (image.width() == size)
        return image;
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray appIconPng(int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    renderAppIcon(size).save(&buffer, "PNG");
    return png;
}

// The design size drawn once, and the sizes between the small ones and it averaged down from it,
// as renderAppIcon() does: drawing the design again for each would delay the first frame. The
// window system takes sizes up to the design size only.
QIcon appIcon()
{
    const QImage design = renderAppIcon(AppIcon::DesignSize);
    QIcon icon;
    for (const int size : AppIcon::Sizes) {
        if (smallIcon(size))
            icon.addPixmap(QPixmap::fromImage(renderAppIcon(size)));
        else if (size <= AppIcon::DesignSize)
            icon.addPixmap(
                QPixmap::fromImage(design.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}
