// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturewidget.h"

#include "picturepainter.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

PictureWidget::PictureWidget(const Picture &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{ }

// At a whole device pixel ratio each picture pixel is a sharp square of device pixels. Between
// whole ratios the squares would come out one and two device pixels wide by turns, and dotted
// and stepped outlines uneven; there the picture is drawn at the next whole ratio and smoothed
// down, which keeps every dot and stroke of one weight.
void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == qFloor(ratio)) {
        painter.translate(-m_from);
        paintPicture(painter, m_picture);
        return;
    }
    const int whole = qCeil(ratio);
    QImage image(size() * whole, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(whole);
    image.fill(Qt::transparent);
    QPainter wholePainter(&image);
    wholePainter.translate(-m_from);
    paintPicture(wholePainter, m_picture);
    wholePainter.end();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}
