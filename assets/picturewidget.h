// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture.h"

#include <QList>
#include <QWidget>

// Shows a picture at its natural size from the upper-left corner. It paints the description
// itself, only when shown, so building a page costs no drawing; where the control is larger
// than the drawing, the parent's background shows. It takes no focus; a click on it is
// reported, in picture coordinates, for whoever wants to answer it.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PictureWidget(const Picture &picture, QWidget *parent = nullptr);

    const Picture &picture() const { return m_picture; }
    // Shows the picture from this point of it on, as one row of a strip of symbols.
    void showFrom(QPoint from) { m_from = from; }
    // What the person chose for mark `mark`; an empty choice brings back its sample look.
    void choose(int mark, const Choice &choice);

signals:
    void clicked(QPoint at);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const Picture &m_picture;
    QPoint m_from;
    QList<Choice> m_choices;
};
