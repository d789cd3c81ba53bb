// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markingpage.h"

#include <QRgb>
#include <QSize>

// The paint colours of the colour markings. Each colour is named here once: the short name its
// options show as caption, the full name and the colour itself for the option's tooltip, so that
// a caption like "Элект." can be matched against the dot in hand.
struct MarkingColour {
    const char *caption;
    const char *name;
    QRgb rgb;
};

namespace MarkingColours {
// A patch of the paint beside its full name, as the options' tooltips, the search window and the
// printed chart show it.
inline constexpr QSize SwatchSize {24, 14};

inline constexpr MarkingColour Beige {"Бежев.", "бежевый", qRgb(0xF5, 0xDE, 0xB3)};
inline constexpr MarkingColour Blue {"Синий", "синий", qRgb(0x00, 0x00, 0xFF)};
inline constexpr MarkingColour Bordeaux {"Бордо", "бордовый", qRgb(0x9B, 0x2D, 0x30)};
inline constexpr MarkingColour Brown {"Корич.", "коричневый", qRgb(0x96, 0x4B, 0x00)};
inline constexpr MarkingColour DarkBrown {"Тем. кор.", "тёмно-коричневый", qRgb(0x65, 0x43, 0x21)};
inline constexpr MarkingColour DarkGreen {"Тем. зел.", "тёмно-зелёный", qRgb(0x00, 0x64, 0x00)};
inline constexpr MarkingColour ElectricBlue {"Элект.", "электрик", qRgb(0x7D, 0xF9, 0xFF)};
inline constexpr MarkingColour Green {"Зелен.", "зелёный", qRgb(0x00, 0xC0, 0x00)};
inline constexpr MarkingColour Grey {"Серый", "серый", qRgb(0x80, 0x80, 0x80)};
inline constexpr MarkingColour LightBlue {"Голуб.", "голубой", qRgb(0x42, 0xAA, 0xFF)};
inline constexpr MarkingColour LightGreen {"Салат.", "салатовый", qRgb(0x99, 0xFF, 0x99)};
inline constexpr MarkingColour LightTobacco {"Св. табач.", "светло-табачный", qRgb(0xC8, 0xA0, 0x6E)};
inline constexpr MarkingColour Orange {"Оранж.", "оранжевый", qRgb(0xFF, 0xA5, 0x00)};
inline constexpr MarkingColour Pink {"Розов.", "розовый", qRgb(0xFF, 0xC0, 0xCB)};
inline constexpr MarkingColour Red {"Красн.", "красный", qRgb(0xFF, 0x00, 0x00)};
inline constexpr MarkingColour Silver {"Сереб.", "серебристый", qRgb(0xC0, 0xC0, 0xC0)};
inline constexpr MarkingColour Tobacco {"Табач.", "табачный", qRgb(0x8C, 0x6A, 0x3C)};
inline constexpr MarkingColour Turquoise {"Бирюз.", "бирюзовый", qRgb(0x30, 0xD5, 0xC8)};
inline constexpr MarkingColour White {"Белый", "белый", qRgb(0xFF, 0xFF, 0xFF)};
inline constexpr MarkingColour Yellow {"Желт.", "жёлтый", qRgb(0xFF, 0xFF, 0x00)};
} // namespace MarkingColours

// The option for a mark of this colour: its caption is the colour's short name.
constexpr Option colourOption(const MarkingColour &colour, const char *result, int width)
{
    return {.caption = colour.caption, .result = result, .width = width, .colour = &colour};
}
