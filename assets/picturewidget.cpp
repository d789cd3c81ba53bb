// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturewidget.h"

#include "picturepainter.h"

#include <QPainter>

PictureWidget::PictureWidget(const Picture &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{ }

void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter, m_picture);
}
