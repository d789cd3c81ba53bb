// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Нестандартная 2": coloured marks, bodies turned to show a mark on the back, and short codes
// of white signs.
#include "glyphs.h"
#include "palette.h"
#include "pictures.h"

namespace {

using Kt26::onFace;
using namespace Palette;

const Mark greyTriangle[] = {{Shape::TriangleUp, LightGrey, onFace(17, 14)}};
const Mark yellowLowerRight[] = {{Shape::Ellipse, Yellow, onFace(11, 10, 9, 11)}};
const Mark twoBlueBars[] = {
    {Shape::Rect, Blue, onFace(30, 9, 0, -7)},
    {Shape::Rect, Blue, onFace(30, 9, 0, 7)},
};
const Mark blueBar[] = {{Shape::Rect, Blue, onFace(30, 9)}};
const Mark topAndBackPatch[] = {
    {Shape::Ellipse, White, Kt26::Turned::onTop(7, 4)},
    {Shape::Rect, White, Kt26::Turned::onBack(7, 6)},
};
const Mark faceDotAndBackPatch[] = {
    {Shape::Ellipse, White, Kt26::Turned::onFace(11, 11, 0, -12)},
    {Shape::RisingTop, White, Kt26::Turned::onBack(5, 9)},
};
const Mark backPatch[] = {{Shape::RisingTop, White, Kt26::Turned::onBack(5, 9)}};
const Mark pinkLowerRight[] = {{Shape::Ellipse, Pink, onFace(11, 10, 9, 11)}};
const Mark greyDomeAndDiamond[] = {
    {Shape::Dome, Grey, Kt26::Dome},
    {Shape::Diamond, White, onFace(22, 13, 0, -3)},
};

// Signs stand in a 2 × 2 arrangement on the face, or as one centred upper line over two lower
// signs; a mark standing in for a sign is centred where the sign would be.
enum Place { UpperLeft, UpperRight, LowerLeft, LowerRight, UpperLine };
constexpr QPoint placeCentre[] = {{12, 23}, {31, 23}, {12, 41}, {31, 41}, {22, 23}};
constexpr int SignHeight = 12;

constexpr Text sign(Place place, const char16_t *text)
{
    return {placeCentre[place] - QPoint(0, SignHeight / 2), text, &Glyphs::signs, White};
}

constexpr QRect markAt(Place place, int w, int h)
{
    return {placeCentre[place] - QPoint(w / 2, h / 2), QSize(w, h)};
}

const Mark domeAndDot[] = {
    {Shape::Dome, White, Kt26::DomeInside},
    {Shape::Rect, Black, Kt26::DomeBand},
    {Shape::Ellipse, White, markAt(LowerLeft, 9, 9)},
};
const Text code80E[] = {sign(UpperLeft, u"8"), sign(UpperRight, u"0"), sign(LowerRight, u"E")};

const Mark middleDot[] = {{Shape::Ellipse, White, onFace(8, 8)}};
const Text codeE1X5[] = {sign(UpperLeft, u"E"), sign(UpperRight, u"1"), sign(LowerLeft, u"X"), sign(LowerRight, u"5")};

const Mark upperRightDiamond[] = {{Shape::Diamond, White, markAt(UpperRight, 10, 11)}};
const Text codeKB6[] = {sign(UpperLeft, u"K"), sign(LowerLeft, u"B"), sign(LowerRight, u"6")};

const Mark lowerLeftDiamond[] = {{Shape::Diamond, White, markAt(LowerLeft, 10, 11)}};
const Text code90B[] = {sign(UpperLine, u"90"), sign(LowerRight, u"B")};

const Mark lowerRightDiamond[] = {{Shape::Diamond, White, markAt(LowerRight, 10, 11)}};
const Text code89B[] = {sign(UpperLine, u"89"), sign(LowerLeft, u"Б")};

const Mark upperTriangle[] = {{Shape::TriangleUp, White, markAt(UpperLine, 13, 10)}};
const Text codeV7[] = {sign(LowerLeft, u"V"), sign(LowerRight, u"7")};

const Mark cornerTriangle[] = {{Shape::CornerUpperLeft, White, {6, 13, 11, 11}}};
const Text codeG[] = {sign(LowerRight, u"Г")};

// Turned lines read downwards, the right one centred on the face's height; each sign of the left
// line stands level with two signs of the right one.
constexpr int RightLine = 37; // where the tops of the signs stand
constexpr int LeftLine = 19;
const Text turned316B[] = {
    {{RightLine, 32}, u"316Б", &Glyphs::signs, White, Turn::Clockwise},
    {{LeftLine, 22}, u"W", &Glyphs::signs, White, Turn::Clockwise},
    {{LeftLine, 42}, u"5", &Glyphs::signs, White, Turn::Clockwise},
};
const Text turned28A1[] = {
    {{RightLine, 32}, u"28A1", &Glyphs::signs, White, Turn::Clockwise},
    {{LeftLine, 32}, u"95 09", &Glyphs::signs, White, Turn::Clockwise},
};

constexpr QPoint BodyAt {1, 1};

constexpr Picture marked(std::span<const Mark> marks, std::span<const Text> texts = {})
{
    return {Pictures::MarkedBodySize, Body::Standard, BodyAt, marks, {}, texts};
}

constexpr Picture turned(std::span<const Mark> marks)
{
    return {Pictures::MarkedBodySize, Body::Turned, BodyAt, marks};
}

} // namespace

namespace Pictures {

const Picture nonStandard2[18] = {
    marked(greyTriangle),
    marked(yellowLowerRight),
    marked(twoBlueBars),
    marked(blueBar),
    turned(topAndBackPatch),
    turned(faceDotAndBackPatch),
    turned(backPatch),
    marked(pinkLowerRight),
    marked(greyDomeAndDiamond),
    marked(domeAndDot, code80E),
    marked(middleDot, codeE1X5),
    marked(upperRightDiamond, codeKB6),
    marked(lowerLeftDiamond, code90B),
    marked(lowerRightDiamond, code89B),
    marked(upperTriangle, codeV7),
    marked(cornerTriangle, codeG),
    marked({}, turned316B),
    marked({}, turned28A1),
};

} // namespace Pictures
