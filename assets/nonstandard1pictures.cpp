// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Нестандартная 1": bars, dots and squares on the face, spots on the top.
#include "palette.h"
#include "pictures.h"

namespace {

using Kt26::onFace;
using Kt26::onTop;
using namespace Palette;

// onFace takes width and height, then an optional shift from the centre of the face, right and
// down being positive; this bar sits 3 pixels above the middle.
const Mark wideBar[] = {{Shape::Rect, White, onFace(25, 8, 0, -3)}};
const Mark whiteDot[] = {{Shape::Ellipse, White, onFace(15, 15)}};
const Mark whiteDotAndTop[] = {
    {Shape::Ellipse, White, onFace(16, 14)},
    {Shape::Ellipse, White, onTop(16, 5)},
};
const Mark whiteSquare[] = {{Shape::Rect, White, onFace(15, 14, 0, -3)}};
const Mark whiteSquareAndTop[] = {
    {Shape::Rect, White, onFace(14, 13)},
    {Shape::Ellipse, White, onTop(18, 5)},
};
// the upper bar 5 pixels below the top of the face, the lower one 7 pixels under it
const Mark twoBars[] = {
    {Shape::Rect, White, onFace(29, 7, 0, -14)},
    {Shape::Rect, White, onFace(29, 7)},
};
const Mark greenUpright[] = {{Shape::Rect, Green, onFace(12, 38)}};
const Mark redTop[] = {{Shape::Ellipse, Red, onTop(14, 5)}};
// The dashes are 3 pixels high and their centres 5 apart (-2 and 3), which leaves 2 pixels between
// them. The lower one is the wider.
const Mark redDashes[] = {
    {Shape::Rect, Red, onTop(10, 3, 0, -2)},
    {Shape::Rect, Red, onTop(13, 3, 0, 3)},
};
const Mark greenDotAndTop[] = {
    {Shape::Ellipse, Green, onFace(19, 17)},
    {Shape::Ellipse, Green, onTop(17, 5)},
};
const Mark greenDot[] = {{Shape::Ellipse, Green, onFace(20, 20, 0, -3)}};
const Mark greenSquare[] = {{Shape::Rect, Green, onFace(24, 24)}};
const Mark greenSquareAndTop[] = {
    {Shape::Rect, Green, onFace(26, 26, 0, -5)},
    {Shape::Ellipse, Green, onTop(18, 6)},
};
const Mark greenTop[] = {{Shape::Ellipse, Green, onTop(21, 7)}};
const Mark whiteDome[] = {
    {Shape::Dome, White, Kt26::DomeInside},
    {Shape::Rect, Black, Kt26::DomeBand},
};

// A 4 × 4 grid of small dots filling the face.
constexpr QRect gridDot(int column, int row)
{
    // Columns shift by -14, -5, 4 and 13, rows by -17, -6, 5 and 16. Both series average -0.5, so
    // the grid is centred to within half a pixel. Dots of 5 pixels then stand 4 apart across and 6
    // apart down.
    return onFace(5, 5, 9 * column - 14, 11 * row - 17);
}

// The grid is listed row by row. The two spots on the top, 7 wide and shifted 7 either way, leave
// a gap of 7 between them.
const Mark dotGridAndTops[] = {
    {Shape::Ellipse, White, gridDot(0, 0)},
    {Shape::Ellipse, White, gridDot(1, 0)},
    {Shape::Ellipse, White, gridDot(2, 0)},
    {Shape::Ellipse, White, gridDot(3, 0)},
    {Shape::Ellipse, White, gridDot(0, 1)},
    {Shape::Ellipse, White, gridDot(1, 1)},
    {Shape::Ellipse, White, gridDot(2, 1)},
    {Shape::Ellipse, White, gridDot(3, 1)},
    {Shape::Ellipse, White, gridDot(0, 2)},
    {Shape::Ellipse, White, gridDot(1, 2)},
    {Shape::Ellipse, White, gridDot(2, 2)},
    {Shape::Ellipse, White, gridDot(3, 2)},
    {Shape::Ellipse, White, gridDot(0, 3)},
    {Shape::Ellipse, White, gridDot(1, 3)},
    {Shape::Ellipse, White, gridDot(2, 3)},
    {Shape::Ellipse, White, gridDot(3, 3)},
    {Shape::Ellipse, White, onTop(7, 3, -7)},
    {Shape::Ellipse, White, onTop(7, 3, 7)},
};
const Mark greenTriangle[] = {{Shape::TriangleUp, Green, onFace(17, 16)}};
// The triangle is the same as in greenTriangle, so only the spot on the top tells the two pictures
// apart; unlike the other spots paired with green marks, it is yellow.
const Mark greenTriangleAndTop[] = {
    {Shape::TriangleUp, Green, onFace(17, 16)},
    {Shape::Ellipse, Yellow, onTop(14, 6)},
};

constexpr QPoint BodyAt {1, 1};

// Gives the pictures of this group a common size and body, so that an entry names only its marks
// and, where needed, another place for the body. Tags and texts are left empty.
constexpr Picture marked(std::span<const Mark> marks, QPoint bodyAt = BodyAt)
{
    return {Pictures::MarkedBodySize, Body::Standard, bodyAt, marks};
}

} // namespace

namespace Pictures {

// The position in the array identifies a picture, so entries must not be reordered. The second
// body stands at (1, 2), one pixel lower than the rest. A nineteenth entry would not compile, but
// a missing one would leave the last element empty without an error.
const Picture nonStandard1[18] = {
    marked(wideBar),
    marked(whiteDot, BodyAt + QPoint(0, 1)),
    marked(whiteDotAndTop),
    marked(whiteSquare),
    marked(whiteSquareAndTop),
    marked(twoBars),
    marked(greenUpright),
    marked(redTop),
    marked(redDashes),
    marked(greenDotAndTop),
    marked(greenDot),
    marked(greenSquare),
    marked(greenSquareAndTop),
    marked(greenTop),
    marked(whiteDome),
    marked(dotGridAndTops),
    marked(greenTriangle),
    marked(greenTriangleAndTop),
};

} // namespace Pictures
