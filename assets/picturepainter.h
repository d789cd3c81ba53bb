// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <span>

class QPainter;
struct Choice;
struct Picture;
struct Tag;

// Paints the description with its upper-left corner at the painter's origin: flat colours,
// no antialiasing, whole pixels, so the result is the same everywhere and stays sharp when
// the painter is scaled to a higher device pixel ratio. `choices` are what the person chose for
// the picture's marks, one for each mark from the first; without them it is the sample picture.
void paintPicture(QPainter &painter, const Picture &picture, std::span<const Choice> choices = {});

// The red box of one of the picture's tags, in picture coordinates.
QRect tagBox(const Picture &picture, const Tag &tag);

// A light edge on each of the picture's tags, over what paintPicture() drew: on paper printed
// without colour their red comes out as dark as the grey round them, and the digit with it.
void paintTagOutlines(QPainter &painter, const Picture &picture);

// The picture at its natural size, one image pixel per picture pixel.
QImage renderPicture(const Picture &picture, std::span<const Choice> choices = {});
