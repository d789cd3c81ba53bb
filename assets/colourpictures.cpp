// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"
#include "palette.h"
#include "pictures.h"

namespace {

using Kt26::onFace;
using Kt26::onTop;
using namespace Palette;

// Four dots in a 2 × 2 grid nearly as wide as the face, leaving a brown band under the lower pair.
const Mark fourDots[] = {
    {Shape::Ellipse, Yellow, onFace(14, 14, -10, -12)},
    {Shape::Ellipse, Green, onFace(14, 14, 10, -12)},
    {Shape::Ellipse, Cyan, onFace(14, 14, -10, 10)},
    {Shape::Ellipse, Yellow, onFace(14, 14, 10, 10)},
};

// One dot on the face for the type, one flat mark on the top for the group.
const Mark twoMarks[] = {
    {Shape::Ellipse, Yellow, onFace(21, 21)},
    {Shape::Ellipse, Green, onTop(21, 6)},
};

// Both tags stand off their usual places, each beside the mark it names.
const Tag twoMarkTags[] = {
    {u'1', 11, 0, Qt::TopLeftCorner},
    {u'2', 1, 1, Qt::TopRightCorner},
};

// Collector, base and emitter, each letter centred under its lead.
constexpr int LetterTop = Kt26::LeadsEnd + 2;
const Text leadNames[] = {
    {{Kt26::leadCentre(0), LetterTop}, u"К", &Glyphs::leadLetters, Black},
    {{Kt26::leadCentre(1), LetterTop}, u"Б", &Glyphs::leadLetters, Black},
    {{Kt26::leadCentre(2), LetterTop}, u"Э", &Glyphs::leadLetters, Black},
};

} // namespace

namespace Pictures {

const Picture fourDotDiagram {
    Diagram::Size, Body::Standard, Diagram::BodyAt, fourDots, Diagram::standardTags, leadNames};
const Picture twoDotDiagram {Diagram::Size, Body::Standard, Diagram::BodyAt, twoMarks, twoMarkTags, leadNames};

} // namespace Pictures
