// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include "palette.h"
#include "picture.h"
#include "picturepainter.h"
#include "pictures.h"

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

// Drawn once, at the design size, and averaged down from it to the smaller sizes, as
// renderAppIcon() does: drawing every size anew would delay the first frame. The window system
// takes sizes up to the design size only.
QIcon appIcon()
{
    const QImage design = renderAppIcon(AppIcon::DesignSize);
    QIcon icon;
    for (const int size : AppIcon::Sizes) {
        if (size <= AppIcon::DesignSize)
            icon.addPixmap(
                QPixmap::fromImage(design.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}
