// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <span>

struct GlyphSet;

// A picture is described as data: an optional KT-26 body, the marks on it, tags and texts.
// paintPicture() turns any description into pixels; the tables in the *pictures.cpp files
// describe every picture of the program.

enum class Shape : quint8 {
    Rect,             // bars, squares and the strokes of composite symbols
    Ellipse,          // round dots; flat ellipses on the top
    TriangleUp,
    TriangleDown,
    Diamond,
    DiamondOutline,   // 1-pixel outline
    CornerUpperLeft,  // right-angled triangles, named by the corner of the right angle: ◤
    CornerLowerLeft,  // ◣
    CornerLowerRight, // ◢
    QuarterDisc,      // straight left and bottom edges, round upper right
    HalfDisc,         // straight left edge, round right side
    DottedFrame,      // 1-pixel dotted outline
};

struct Mark {
    Shape shape;
    QRgb colour;
    QRect box; // body coordinates when the picture has a body, picture coordinates otherwise
};

enum class Body : quint8 { None, Standard };

// A numbered tag: a red box with a digit, sitting at `corner` of the mark it names and
// sending a 45-degree line from its inner corner to that mark's centre. The tag's left edge
// follows from its top edge and the 45-degree rule.
struct Tag {
    char16_t digit;
    int top;           // picture coordinates
    int mark;          // index into Picture::marks
    Qt::Corner corner; // where the tag stands relative to the mark
};

struct Text {
    QPoint topCentre; // body coordinates when the picture has a body
    const char16_t *text;
    const GlyphSet *glyphs;
    QRgb colour;
};

struct Picture {
    QSize size;
    Body body = Body::None;
    QPoint bodyAt;
    std::span<const Mark> marks = {};
    std::span<const Tag> tags = {};
    std::span<const Text> texts = {};
};

// The KT-26 body's measures, in body coordinates (its upper-left corner at 0, 0).
namespace Kt26 {
inline constexpr int Width = 42;
inline constexpr int DomeHeight = 10;
inline constexpr QRect Face{0, DomeHeight, Width, 45};
inline constexpr QRect Brown{3, DomeHeight, 37, 45}; // the face between its black side edges
inline constexpr int LeadWidth = 4;
inline constexpr int LeadLength = 55;
inline constexpr int LeadX[] = {6, 19, 32};

// A w × h box centred on the brown face, moved by (dx, dy).
constexpr QRect onFace(int w, int h, int dx = 0, int dy = 0)
{
    return {Brown.x() + (Brown.width() - w) / 2 + dx, Brown.y() + (Brown.height() - h) / 2 + dy, w, h};
}

// A w × h box centred on the dome, moved by (dx, dy).
constexpr QRect onTop(int w, int h, int dx = 0, int dy = 0)
{
    return {(Width - w) / 2 + dx, (DomeHeight - h) / 2 + dy, w, h};
}

constexpr int leadCentre(int lead)
{
    return LeadX[lead] + LeadWidth / 2;
}
inline constexpr int LeadsEnd = Face.bottom() + 1 + LeadLength;
} // namespace Kt26
