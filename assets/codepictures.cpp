// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"
#include "palette.h"
#include "pictures.h"

namespace {

using Kt26::onFace;
using namespace Palette;

// The four empty cells of the code marking, 14 × 18, in a 2 × 2 grid on the face.
const Mark codeCells[] = {
    {Shape::DottedFrame, White, onFace(14, 18, -9, -10)},
    {Shape::DottedFrame, White, onFace(14, 18, 9, -10)},
    {Shape::DottedFrame, White, onFace(14, 18, -9, 10)},
    {Shape::DottedFrame, White, onFace(14, 18, 9, 10)},
};

// The strip beside the type options: one symbol per 16-pixel row, centred 15 pixels from the left.
constexpr int RowHeight = 16;
constexpr int SymbolCentre = 15;

constexpr QRect symbolAt(int row, int left, int w, int h)
{
    return {left, RowHeight * (row - 1) + (RowHeight - h) / 2, w, h};
}

constexpr QRect symbol(int row, int w, int h)
{
    return symbolAt(row, SymbolCentre - w / 2, w, h);
}

// One stroke of a composite symbol, given inside the symbol's own w × h box.
constexpr QRect stroke(int row, int w, int h, QRect part)
{
    return part.translated(symbol(row, w, h).topLeft());
}

const Mark stripSymbols[] = {
    {Shape::CornerLowerRight, Black, symbol(1, 10, 10)},
    {Shape::Ellipse, Black, symbol(2, 8, 7)},
    {Shape::Diamond, Black, symbolAt(3, 1, 11, 13)},
    {Shape::DiamondOutline, Black, symbolAt(3, 34, 19, 11)},
    {Shape::Rect, Black, stroke(4, 13, 8, {5, 0, 3, 5})},
    {Shape::Rect, Black, stroke(4, 13, 8, {0, 5, 13, 3})},
    {Shape::TriangleDown, Black, symbol(5, 17, 9)},
    {Shape::TriangleUp, Black, symbol(6, 17, 9)},
    {Shape::QuarterDisc, Black, symbol(7, 7, 6)},
    {Shape::HalfDisc, Black, symbol(8, 7, 12)},
    {Shape::Ellipse, Black, symbol(9, 13, 12)},
    {Shape::CornerUpperLeft, Black, symbol(10, 10, 10)},
    {Shape::TriangleDown, Black, symbol(11, 23, 9)},
    {Shape::CornerLowerLeft, Black, symbol(12, 10, 10)},
    {Shape::Rect, Black, stroke(13, 13, 8, {0, 0, 13, 3})},
    {Shape::Rect, Black, stroke(13, 13, 8, {5, 3, 3, 5})},
    {Shape::Rect, Black, stroke(14, 15, 8, {0, 0, 4, 5})},
    {Shape::Rect, Black, stroke(14, 15, 8, {11, 0, 4, 5})},
    {Shape::Rect, Black, stroke(14, 15, 8, {0, 5, 15, 3})},
    {Shape::Rect, Black, stroke(15, 10, 8, {0, 0, 10, 4})},
    {Shape::Rect, Black, stroke(15, 10, 8, {0, 4, 4, 4})},
    {Shape::Rect, Black, symbol(16, 3, 8)},
    {Shape::Rect, Black, stroke(17, 15, 8, {0, 0, 15, 4})},
    {Shape::Rect, Black, stroke(17, 15, 8, {0, 4, 4, 4})},
    {Shape::Rect, Black, stroke(17, 15, 8, {11, 4, 4, 4})},
    {Shape::Rect, Black, stroke(18, 21, 8, {9, 0, 3, 5})},
    {Shape::Rect, Black, stroke(18, 21, 8, {0, 5, 21, 3})},
};

const Text stripWords[] = {
    {{23, 2 * RowHeight + 6}, u"или", &Glyphs::smallText, Black},
};

} // namespace

namespace Pictures {

const Picture codeDiagram {Diagram::Size, Body::Standard, Diagram::BodyAt, codeCells, Diagram::standardTags};
const Picture symbolStrip {{56, 290}, Body::None, {}, stripSymbols, {}, stripWords};

} // namespace Pictures
