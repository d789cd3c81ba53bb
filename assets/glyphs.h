// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRgb>
#include <QStringView>

#include <span>

class QPainter;

// Pictures letter their tags and signs with small bitmap glyphs instead of a system font,
// so that every machine draws the very same pixels at these sizes.
struct Glyph {
    char16_t character;
    const char *rows; // all rows of the bitmap one after another: '#' ink, '.' paper
};

struct GlyphSet {
    int height;
    int spacing; // blank columns between two glyphs, and the width of a space
    std::span<const Glyph> glyphs;

    const Glyph *find(char16_t character) const;
    int width(const Glyph &glyph) const;
    int width(QStringView text) const;
};

enum class Turn : quint8 {
    Upright,
    Clockwise, // a quarter turn: the line reads downwards, the tops of the signs towards the right
};

namespace Glyphs {
extern const GlyphSet tagDigits; // bold digits, 12 pixels high, for the position tags
extern const GlyphSet smallText; // lower-case letters, 5 pixels high
extern const GlyphSet signs; // digits and capitals printed on bodies, 12 pixels high, 2-pixel strokes
extern const GlyphSet leadLetters; // capitals 9 pixels high naming the leads: collector, base, emitter
} // namespace Glyphs

// Draws text with its top edge at topCentre.y(), centred on topCentre.x(); turned, the same line
// is turned a quarter turn clockwise about topCentre.
void drawGlyphs(QPainter &painter, const GlyphSet &set, QPoint topCentre, QStringView text, QRgb colour,
                Turn turn = Turn::Upright);
