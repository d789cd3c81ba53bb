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
