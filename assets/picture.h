// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "glyphs.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <optional>
#include <span>

// A picture is described as data: an optional KT-26 body, the marks on it, tags and texts.
// paintPicture() turns any description into pixels; the tables in the *pictures.cpp files
// describe every picture of the program.

enum class Shape : quint8 {
    Rect, // bars, squares and the strokes of composite symbols
    Ellipse, // round dots; flat ellipses on the top
    TriangleUp,
    TriangleDown,
    Diamond,
    DiamondOutline, // 1-pixel outline
    CornerUpperLeft, // right-angled triangles, named by the corner of the right angle: ◤
    CornerLowerLeft, // ◣
    CornerLowerRight, // ◢
    QuarterDisc, // straight left and bottom edges, round upper right
    HalfDisc, // straight left edge, round right side
    DottedFrame, // 1-pixel dotted outline
    Dome, // the upper half of an ellipse as wide as the box and twice as high
    RisingTop, // the box with its upper edge rising to the right by half the box's width
};

struct Mark {
    Shape shape;
    QRgb colour;
    QRect box; // body coordinates when the picture has a body, picture coordinates otherwise
};

enum class Body : quint8 {
    None,
    Standard,
    Turned, // turned about its upright axis, so that the rounded back shows at the right
};

// A numbered tag: a red box with a digit, sitting at `corner` of the mark it names and
// sending a 45-degree line from its inner corner to that mark's centre. The tag's left edge
// follows from its top edge and the 45-degree rule.
struct Tag {
    char16_t digit;
    int top; // picture coordinates
    int mark; // index into Picture::marks
    Qt::Corner corner; // where the tag stands relative to the mark
};

struct Text {
    QPoint topCentre; // of the line as it reads; body coordinates when the picture has a body
    const char16_t *text;
    const GlyphSet *glyphs;
    QRgb colour;
    Turn turn = Turn::Upright;
};

struct Picture {
    QSize size;
    Body body = Body::None;
    QPoint bodyAt;
    std::span<const Mark> marks = {};
    std::span<const Tag> tags = {};
    std::span<const Text> texts = {};
};

// What the person chose for one mark of a diagram: the mark in the chosen paint, or a sign
// printed in its place, either a letter or digit or a symbol taken from another picture (the
// marks of `symbols` that lie inside `symbol`). A mark with no choice keeps its sample look.
struct Choice {
    std::optional<QRgb> paint = {};
    QString sign = {};
    const Picture *symbols = nullptr;
    QRect symbol = {};
};

// The KT-26 body's measures, in body coordinates (its upper-left corner at 0, 0).
namespace Kt26 {
inline constexpr int Width = 42;
inline constexpr int DomeHeight = 10;
inline constexpr QRect Dome {0, 0, Width, DomeHeight};
// A dome filled in another colour keeps a thin black outline and a black band above the face.
inline constexpr QRect DomeInside {1, 1, Width - 2, DomeHeight - 1};
inline constexpr QRect DomeBand {0, DomeHeight - 2, Width, 2};
inline constexpr QRect Face {0, DomeHeight, Width, 45};
inline constexpr QRect Brown {3, DomeHeight, 37, 45}; // the face between its black side edges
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

// The turned body: a brown parallelogram face at the left, its top and bottom edges falling
// to the right, and the black band of the rounded back at its right.
namespace Turned {
inline constexpr int FaceWidth = 22;
inline constexpr int Slope = 7; // how far the face's top and bottom edges fall across its width
inline constexpr int FaceTop = DomeHeight; // at the left edge
inline constexpr int FaceHeight = 45;
inline constexpr QRect TopOutline {0, 2, 31, 20}; // the black top is this ellipse's upper part
inline constexpr QPoint TopCentre {16, 8}; // of what shows of the top above the face
inline constexpr QRect Back {FaceWidth, FaceTop, 9, FaceHeight + Slope};
inline constexpr int BackRounding = 6; // how far the back's bottom rises at its outer edge
inline constexpr int LeadX[] = {2, 9, 16};
inline constexpr int LeadsEnd[] = {106, 109, 111}; // staggered, lower from left to right

// A w × h box centred on the middle of the face, moved by (dx, dy).
constexpr QRect onFace(int w, int h, int dx = 0, int dy = 0)
{
    return {(FaceWidth - w) / 2 + dx, FaceTop + (Slope + FaceHeight - h) / 2 + dy, w, h};
}

// A w × h box centred on the visible top.
constexpr QRect onTop(int w, int h)
{
    return {TopCentre.x() - w / 2, TopCentre.y() - h / 2, w, h};
}

// A w × h box on the back at half height, reaching the back's outer edge.
constexpr QRect onBack(int w, int h)
{
    return {Back.right() + 1 - w, Back.y() + (Back.height() - h) / 2, w, h};
}
} // namespace Turned
} // namespace Kt26
