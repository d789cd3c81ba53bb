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

using SymbolStrip::RowHeight;

// Rows count from 1, as in the table below, while the array behind them counts from 0, so
// symbol(1) reads symbols[0]. Row 0 would read before the array.
constexpr QRect symbol(int row)
{
    return SymbolStrip::symbols[row - 1];
}

// One stroke of a composite symbol, given inside the symbol's own box.
constexpr QRect stroke(int row, QRect part)
{
    // Only the position is shifted, the size stays. In row 4 the stem {5, 0, 3, 5} ends at y = 5,
    // just where the bar {0, 5, 13, 3} begins, and 5 + 3 + 5 = 13 centres it on the bar.
    return part.translated(symbol(row).topLeft());
}

// Most rows need one mark that fills the row's box. Symbols made of bars take two or three
// rectangles that abut without overlapping. Row 3 shows two alternatives, so its outlined diamond
// gets a box of its own further right.
const Mark stripSymbols[] = {
    {Shape::CornerLowerRight, Black, symbol(1)},
    {Shape::Ellipse, Black, symbol(2)},
    {Shape::Diamond, Black, symbol(3)},
    {Shape::DiamondOutline, Black, SymbolStrip::symbolAt(3, 34, 19, 11)},
    {Shape::Rect, Black, stroke(4, {5, 0, 3, 5})},
    {Shape::Rect, Black, stroke(4, {0, 5, 13, 3})},
    {Shape::TriangleDown, Black, symbol(5)},
    {Shape::TriangleUp, Black, symbol(6)},
    {Shape::QuarterDisc, Black, symbol(7)},
    {Shape::HalfDisc, Black, symbol(8)},
    {Shape::Ellipse, Black, symbol(9)},
    {Shape::CornerUpperLeft, Black, symbol(10)},
    {Shape::TriangleDown, Black, symbol(11)},
    {Shape::CornerLowerLeft, Black, symbol(12)},
    {Shape::Rect, Black, stroke(13, {0, 0, 13, 3})},
    {Shape::Rect, Black, stroke(13, {5, 3, 3, 5})},
    {Shape::Rect, Black, stroke(14, {0, 0, 4, 5})},
    {Shape::Rect, Black, stroke(14, {11, 0, 4, 5})},
    {Shape::Rect, Black, stroke(14, {0, 5, 15, 3})},
    {Shape::Rect, Black, stroke(15, {0, 0, 10, 4})},
    {Shape::Rect, Black, stroke(15, {0, 4, 4, 4})},
    {Shape::Rect, Black, symbol(16)},
    {Shape::Rect, Black, stroke(17, {0, 0, 15, 4})},
    {Shape::Rect, Black, stroke(17, {0, 4, 4, 4})},
    {Shape::Rect, Black, stroke(17, {11, 4, 4, 4})},
    {Shape::Rect, Black, stroke(18, {9, 0, 3, 5})},
    {Shape::Rect, Black, stroke(18, {0, 5, 21, 3})},
};

// The word belongs to the third row, hence two row heights down, and stands between the two
// diamonds. It is 4 + 1 + 4 + 1 + 4 = 14 pixels wide.
const Text stripWords[] = {
    {{23, 2 * RowHeight + 6}, u"или", &Glyphs::smallText, Black},
};

} // namespace

namespace Pictures {

const Picture codeDiagram {Diagram::Size, Body::Standard, Diagram::BodyAt, codeCells, Diagram::standardTags};
// No body is drawn here, so its position stays at the default; the empty braces before the words
// stand for the tags.
const Picture symbolStrip {{56, 290}, Body::None, {}, stripSymbols, {}, stripWords};

} // namespace Pictures
