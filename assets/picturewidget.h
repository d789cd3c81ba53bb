// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

struct Picture;

// Shows a picture at its natural size from the upper-left corner. It paints the description
// itself, only when shown, so building a page costs no drawing; where the control is larger
// than the drawing, the parent's background shows. Like any plain widget it ignores the mouse.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PictureWidget(const Picture &picture, QWidget *parent = nullptr);

    const Picture &picture() const { return m_picture; }
    // Shows the picture from this point of it on, as one row of a strip of symbols.
    void showFrom(QPoint from) { m_from = from; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Picture &m_picture;
    QPoint m_from;
};
