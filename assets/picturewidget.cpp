// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturewidget.h"

#include "picturepainter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

PictureWidget::PictureWidget(const Picture &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{ }

void PictureWidget::choose(int mark, const Choice &choice)
{
    if (m_choices.size() <= mark)
        m_choices.resize(mark + 1);
    m_choices[mark] = choice;
    update();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->position().toPoint() + m_from);
    QWidget::mouseReleaseEvent(event);
}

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
        paintPicture(painter, m_picture, m_choices);
        return;
    }
    const int whole = qCeil(ratio);
    QImage image(size() * whole, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(whole);
    image.fill(Qt::transparent);
    QPainter wholePainter(&image);
    wholePainter.translate(-m_from);
    paintPicture(wholePainter, m_picture, m_choices);
    wholePainter.end();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}
