// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include <QPainter>

#include <cstring>

namespace {

// The string pieces join into one literal without separators, so every row of a glyph must have
// the same number of columns. Here 12 rows of 7 make 84 characters. With one character missing, 83
// / 12 would give a width of 6 and all rows after the first would be read from the wrong place.
const Glyph tagDigitGlyphs[] = {
    {u'1',
     "...##.."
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
    {u'2',
     ".#####."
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
    {u'3',
     ".#####."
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
    {u'4',
     "....##."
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

// Only the letters of "или" are here, each 4 columns by 5 rows. A word with any other letter needs
// its glyph added first, since a missing one is drawn as a mere gap.
const Glyph smallTextGlyphs[] = {
    {u'и',
     "#..#"
     "#..#"
     "#.##"
     "##.#"
     "#..#"},
    {u'л',
     ".###"
     ".#.#"
     ".#.#"
     ".#.#"
     "##.#"},
};

// Signs printed on bodies: Latin capitals and digits, and the Cyrillic "Б" and "Г". The space is
// blank columns of its own, so that with the gaps on either side it parts a line into groups
// three times as far apart as the signs of a group.
const Glyph signGlyphs[] = {
    {u' ',
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."
     ".."},
    {u'0',
     "..####.."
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
    {u'1',
     "...##..."
     "..###..."
     ".####..."
     "##.##..."
     "...##..."
     "...##..."
     "...##..."
     "...##..."
     "...##..."
     "...##..."
     "########"
     "########"},
    {u'2',
     ".######."
     "########"
     "##....##"
     "......##"
     ".....###"
     "....###."
     "...###.."
     "..###..."
     ".###...."
     "###....."
     "########"
     "########"},
    {u'3',
     ".######."
     "########"
     "##....##"
     "......##"
     "......##"
     "...####."
     "...####."
     "......##"
     "......##"
     "##....##"
     "########"
     ".######."},
    {u'5',
     "########"
     "########"
     "##......"
     "##......"
     "#######."
     "########"
     "......##"
     "......##"
     "......##"
     "##....##"
     "########"
     ".######."},
    {u'6',
     "...####."
     "..#####."
     ".##....."
     "##......"
     "##......"
     "#######."
     "########"
     "##....##"
     "##....##"
     "##....##"
     "########"
     ".######."},
    {u'7',
     "########"
     "########"
     "......##"
     ".....##."
     ".....##."
     "....##.."
     "....##.."
     "...##..."
     "...##..."
     "..##...."
     "..##...."
     "..##...."},
    {u'8',
     ".######."
     "########"
     "##....##"
     "##....##"
     "##....##"
     ".######."
     ".######."
     "##....##"
     "##....##"
     "##....##"
     "########"
     ".######."},
    {u'9',
     ".######."
     "########"
     "##....##"
     "##....##"
     "##....##"
     "########"
     ".#######"
     "......##"
     "......##"
     "##....##"
     "########"
     ".######."},
    {u'A',
     "...##..."
     "..####.."
     "..####.."
     ".##..##."
     ".##..##."
     ".##..##."
     "##....##"
     "##....##"
     "########"
     "########"
     "##....##"
     "##....##"},
    {u'B',
     "#######."
     "########"
     "##....##"
     "##....##"
     "##...##."
     "######.."
     "#######."
     "##....##"
     "##....##"
     "##....##"
     "########"
     "#######."},
    {u'E',
     "########"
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
    {u'K',
     "##....##"
     "##...##."
     "##..##.."
     "##.##..."
     "####...."
     "###....."
     "###....."
     "####...."
     "##.##..."
     "##..##.."
     "##...##."
     "##....##"},
    {u'V',
     "##....##"
     "##....##"
     "##....##"
     ".##..##."
     ".##..##."
     ".##..##."
     ".##..##."
     "..####.."
     "..####.."
     "..####.."
     "...##..."
     "...##..."},
    {u'W',
     "##......##"
     "##......##"
     "##......##"
     "##......##"
     "##..##..##"
     "##..##..##"
     "##..##..##"
     "##.####.##"
     "##.####.##"
     ".###..###."
     ".##....##."
     ".##....##."},
    {u'X',
     "##....##"
     "##....##"
     ".##..##."
     ".##..##."
     "..####.."
     "...##..."
     "...##..."
     "..####.."
     ".##..##."
     ".##..##."
     "##....##"
     "##....##"},
    {u'Б',
     "########"
     "########"
     "##......"
     "##......"
     "##......"
     "#######."
     "########"
     "##....##"
     "##....##"
     "##....##"
     "########"
     "#######."},
    {u'Г',
     "########"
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
};

// Eight columns wide, so that each letter centres exactly under a lead four pixels wide.
const Glyph leadLetterGlyphs[] = {
    {u'К',
     "##....##"
     "##...##."
     "##..##.."
     "##.##..."
     "####...."
     "##.##..."
     "##..##.."
     "##...##."
     "##....##"},
    {u'Б',
     "########"
     "##......"
     "##......"
     "#######."
     "##....##"
     "##....##"
     "##....##"
     "##....##"
     "#######."},
    {u'Э',
     ".######."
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
// The first number must equal the rows of every glyph in the array, because widths are found by
// dividing by it. The second is the blank columns between neighbours.
const GlyphSet tagDigits {12, 1, tagDigitGlyphs};
const GlyphSet smallText {5, 1, smallTextGlyphs};
// The gap equals the two-pixel strokes of the signs. "90" thus takes 8 + 2 + 8 = 18 columns.
const GlyphSet signs {12, 2, signGlyphs};
const GlyphSet leadLetters {9, 1, leadLetterGlyphs};
} // namespace Glyphs

// Compares code units exactly, so a Latin letter does not match a Cyrillic one of the same shape:
// this matters for signs, which mixes both alphabets. The pointer leads into the set's own array
// and the caller does not own it; null means that the set has no such glyph, and callers must
// check for it.
const Glyph *GlyphSet::find(char16_t character) const
{
    for (const Glyph &glyph : glyphs) {
        if (glyph.character == character)
            return &glyph;
    }
    return nullptr;
}

// The width is not stored but follows from the length of the bitmap: "W" in signs has 120
// characters in 12 rows, so it is 10 columns wide, while most of its neighbours have 96 and are 8
// wide.
int GlyphSet::width(const Glyph &glyph) const
{
    return int(std::strlen(glyph.rows)) / height;
}

// Must agree with how drawGlyphs advances, or the text would no longer be centred. "95 09" in
// signs takes four digits of 8, a space of 2 and four gaps of 2, which makes 42.
int GlyphSet::width(QStringView text) const
{
    int total = 0;
    for (const QChar c : text) {
        const Glyph *glyph = find(c.unicode());
        // A character without a glyph adds no width of its own, but the gap beside it still counts
        // below.
        total += glyph ? width(*glyph) : 0;
    }
    // There is one gap fewer than characters. The lower bound of 0 keeps an empty text at width 0,
    // where size - 1 would make it negative.
    return total + spacing * int(qMax<qsizetype>(text.size() - 1, 0));
}

void drawGlyphs(QPainter &painter, const GlyphSet &set, QPoint topCentre, QStringView text, QRgb colour, Turn turn)
{
    // x runs along the line and y down the signs, both from topCentre; a run of ink along a
    // row is one fill, which costs about what one pixel does
    const auto plot = [&painter, topCentre, turn, ink = QColor(colour)](int x, int y, int length) {
        // Turned, the line's x becomes the way down and each row of a sign becomes a column
        // further left. The extra -1 is there because a pixel covers the space to the right of its
        // coordinate: row 0 fills the column just left of topCentre, and 12 rows at x = 37 fill
        // columns 25 to 36.
        if (turn == Turn::Upright)
            painter.fillRect(topCentre.x() + x, topCentre.y() + y, length, 1, ink);
        else
            painter.fillRect(topCentre.x() - 1 - y, topCentre.y() + x, 1, length, ink);
    };
    // An 8-column letter starts at -4 and covers -4 to 3, evenly about the centre coordinate. For
    // an odd width the division rounds towards zero: 7 columns start at -3 and cover -3 to 3.
    int x = -set.width(text) / 2;
    for (const QChar c : text) {
        const Glyph *glyph = set.find(c.unicode());
        // In signs the space has a glyph, so it does not come this way but advances by its own 2
        // columns plus the gap.
        if (!glyph) { // a space, or a sign the set lacks: leave a gap
            x += set.spacing;
            continue;
        }
        const int w = set.width(*glyph);
        for (int row = 0; row < set.height; ++row) {
            // The rows lie end to end, so row 2 of a 7-column glyph starts at character 14.
            const char *line = glyph->rows + qsizetype(row) * w;
            for (int column = 0; column < w; ++column) {
                const int start = column;
                // The bound is tested before the character, for the next row follows directly and
                // its ink would otherwise lengthen this run.
                while (column < w && line[column] == '#')
                    ++column;
                // Equal values mean that the column was paper. After a run, column already stands
                // on the paper behind it or at the row's end, so the loop's own step skips nothing
                // inked: "##...##" gives runs of 2 at columns 0 and 5.
                if (column > start)
                    plot(x + start, row, column - start);
            }
        }
        // The gap after the last glyph is added too, but nothing is drawn behind it, so it does
        // not disturb the centring.
        x += w + set.spacing;
    }
}
