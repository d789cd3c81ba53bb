// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include <QPainter>

#include <cstring>

namespace {

const Glyph tagDigitGlyphs[] = {
    {u'1', "...##.."
           "..###.."
           ".####.."
           "...##.."
           "...##.."
           "...##.."
           "...##.."
           "...##.."
           "...##.."
           "...##.."
           "...##.."
           ".######"},
    {u'2', ".#####."
           "##...##"
           "##...##"
           ".....##"
           "....##."
           "...##.."
           "..##..."
           ".##...."
           "##....."
           "##....."
           "##....."
           "#######"},
    {u'3', ".#####."
           "##...##"
           ".....##"
           ".....##"
           "....##."
           "..###.."
           "....##."
           ".....##"
           ".....##"
           ".....##"
           "##...##"
           ".#####."},
    {u'4', "....##."
           "...###."
           "..####."
           ".##.##."
           "##..##."
           "##..##."
           "#######"
           "#######"
           "....##."
           "....##."
           "....##."
           "....##."},
};

const Glyph smallTextGlyphs[] = {
    {u'и', "#..#"
           "#..#"
           "#.##"
           "##.#"
           "#..#"},
    {u'л', ".###"
           ".#.#"
           ".#.#"
           ".#.#"
           "##.#"},
};

const Glyph signGlyphs[] = {
    {u'Г', "########"
           "########"
           "##......"
           "##......"
           "##......"
           "##......"
           "##......"
           "##......"
           "##......"
           "##......"
           "##......"
           "##......"},
    {u'E', "########"
           "########"
           "##......"
           "##......"
           "##......"
           "#######."
           "#######."
           "##......"
           "##......"
           "##......"
           "########"
           "########"},
    {u'0', "..####.."
           ".######."
           "##....##"
           "##....##"
           "##....##"
           "##....##"
           "##....##"
           "##....##"
           "##....##"
           "##....##"
           ".######."
           "..####.."},
};

// Eight columns wide, so that each letter centres exactly under a lead four pixels wide.
const Glyph leadLetterGlyphs[] = {
    {u'К', "##....##"
           "##...##."
           "##..##.."
           "##.##..."
           "####...."
           "##.##..."
           "##..##.."
           "##...##."
           "##....##"},
    {u'Б', "########"
           "##......"
           "##......"
           "#######."
           "##....##"
           "##....##"
           "##....##"
           "##....##"
           "#######."},
    {u'Э', ".######."
           "##....##"
           "......##"
           "......##"
           "..######"
           "......##"
           "......##"
           "##....##"
           ".######."},
};

} // namespace

namespace Glyphs {
const GlyphSet tagDigits{12, 1, tagDigitGlyphs};
const GlyphSet smallText{5, 1, smallTextGlyphs};
const GlyphSet signs{12, 2, signGlyphs};
const GlyphSet leadLetters{9, 1, leadLetterGlyphs};
} // namespace Glyphs

const Glyph *GlyphSet::find(char16_t character) const
{
    for (const Glyph &glyph : glyphs) {
        if (glyph.character == character)
            return &glyph;
    }
    return nullptr;
}

int GlyphSet::width(const Glyph &glyph) const
{
    return int(std::strlen(glyph.rows)) / height;
}

int GlyphSet::width(QStringView text) const
{
    int total = 0;
    for (const QChar c : text) {
        const Glyph *glyph = find(c.unicode());
        total += glyph ? width(*glyph) : 0;
    }
    return total + spacing * int(qMax<qsizetype>(text.size() - 1, 0));
}

void drawGlyphs(QPainter &painter, const GlyphSet &set, QPoint topCentre, QStringView text, QRgb colour)
{
    int x = topCentre.x() - set.width(text) / 2;
    const QColor ink(colour);
    for (const QChar c : text) {
        const Glyph *glyph = set.find(c.unicode());
        if (!glyph) { // a space, or a sign the set lacks: leave a gap
            x += set.spacing;
            continue;
        }
        const int w = set.width(*glyph);
        for (int row = 0; row < set.height; ++row) {
            for (int column = 0; column < w; ++column) {
                if (glyph->rows[row * w + column] == '#')
                    painter.fillRect(x + column, topCentre.y() + row, 1, 1, ink);
            }
        }
        x += w + set.spacing;
    }
}
