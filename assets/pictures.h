// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture.h"

// Every picture of the program, described in the *pictures.cpp file of its page.
// What the three position diagrams share.
namespace Diagram {
inline constexpr QSize Size {121, 161};
inline constexpr QPoint BodyAt {39, 32}; // centred, top 32 pixels down

// Tags 1 to 4 in their usual places, naming marks 0 to 3 (upper left, upper right,
// lower left, lower right); 3 and 4 stand level with the upper part of the leads.
inline constexpr Tag standardTags[] = {
    {u'1', 4, 0, Qt::TopLeftCorner},
    {u'2', 4, 1, Qt::TopRightCorner},
    {u'3', 92, 2, Qt::BottomLeftCorner},
    {u'4', 94, 3, Qt::BottomRightCorner},
};
} // namespace Diagram

// The strip of symbols beside the code page's type options: one symbol per 16-pixel row,
// centred 15 pixels from the left.
namespace SymbolStrip {
inline constexpr int RowHeight = 16;
inline constexpr int SymbolCentre = 15;

constexpr QRect symbolAt(int row, int left, int w, int h)
{
    return {left, RowHeight * (row - 1) + (RowHeight - h) / 2, w, h};
}

constexpr QRect centred(int row, int w, int h)
{
    return symbolAt(row, SymbolCentre - w / 2, w, h);
}

// Where each row's symbol stands in the strip, rows 1 to 18. Row 3 offers two forms; its box
// is the first, the filled diamond.
inline constexpr QRect symbols[18] = {
    centred(1, 10, 10),
    centred(2, 8, 7),
    symbolAt(3, 1, 11, 13),
    centred(4, 13, 8),
    centred(5, 17, 9),
    centred(6, 17, 9),
    centred(7, 7, 6),
    centred(8, 7, 12),
    centred(9, 13, 12),
    centred(10, 10, 10),
    centred(11, 23, 9),
    centred(12, 10, 10),
    centred(13, 13, 8),
    centred(14, 15, 8),
    centred(15, 10, 8),
    centred(16, 3, 8),
    centred(17, 15, 8),
    centred(18, 21, 8),
};
} // namespace SymbolStrip

namespace Pictures {

// Code marking page
extern const Picture codeDiagram;
extern const Picture symbolStrip;

// Colour marking pages
extern const Picture fourDotDiagram;
extern const Picture twoDotDiagram;

// Non-standard marking pages: one marked body per option, options 1 to 18 as read
inline constexpr QSize MarkedBodySize {45, 115};
extern const Picture nonStandard1[18];
extern const Picture nonStandard2[18];

} // namespace Pictures
