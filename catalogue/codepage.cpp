// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Кодовая": four signs in the quarters of the face — a symbol for the type, a Cyrillic letter
// for the group, a Latin letter for the year and a digit or Latin letter for the month.
#include "catalogue.h"
#include "pictures.h"

namespace {

// A caption-less option beside row `row` of the symbol strip, described in words.
constexpr Option symbolOption(int row, const char *description, const char *result)
{
    // Rows count from 1 and the strip's array from 0, so row 1 takes symbols[0] and row 18
    // symbols[17]; a row of 0 would index before the array.
    return {.caption = "", .result = result, .description = description, .symbol = SymbolStrip::symbols[row - 1]};
}

// One option per row of the symbol strip, in the strip's order.
const Option typeOptions[] = {
    symbolOption(1, "Прямоугольный треугольник, прямой угол справа внизу", "КТ 203"),
    symbolOption(2, "Маленькая круглая точка", "КТ 208"),
    symbolOption(3, "Закрашенный ромб или широкий контурный ромб", "КТ 209"),
    symbolOption(4, "Перевёрнутая буква Т с коротким основанием", "КТ 313"),
    symbolOption(5, "Треугольник вершиной вниз", "КТ 326"),
    symbolOption(6, "Треугольник вершиной вверх", "КТ 339"),
    symbolOption(7, "Четверть круга, скруглённая справа вверху", "КТ 342"),
    symbolOption(8, "Полукруг, скруглённый справа", "КТ 502"),
    symbolOption(9, "Большая круглая точка", "КТ 503"),
    symbolOption(10, "Прямоугольный треугольник, прямой угол слева вверху", "КТ 3102"),
    symbolOption(11, "Широкий плоский треугольник вершиной вниз", "КТ 3107"),
    symbolOption(12, "Прямоугольный треугольник, прямой угол слева внизу", "КТ 3157"),
    symbolOption(13, "Буква Т", "КТ 3166"),
    symbolOption(14, "Скоба, открытая сверху", "КТ 6127"),
    symbolOption(15, "Буква Г", "КТ 680"),
    symbolOption(16, "Короткая вертикальная черта", "КТ 681"),
    symbolOption(17, "Скоба, открытая снизу", "КТ 698"),
    symbolOption(18, "Перевёрнутая буква Т с длинным основанием", "КП 103"),
};

// The sign is its own result here, so caption and result match. Order matters: names count on from
// firstButton, so "Г" at index 3 is RadioButton86, and an option put in the middle renames those
// after it.
const Option groupOptions[] = {
    {"А", "А", 33},
    {"Б", "Б", 33},
    {"В", "В", 33},
    {"Г", "Г", 33},
    {"Д", "Д", 33},
    {"Е", "Е", 33},
    {"Ж", "Ж", 41},
    {"И", "И", 33},
    {"К", "К", 33},
    {"Л", "Л", 33},
    {"М", "М", 33},
};

// The letters do not run alphabetically: X for 1989 is followed by A for 1990, and G and J are
// left out. The table's order is by year, so "L" at index 13 is RadioButton107 and gives 1999.
const Option yearOptions[] = {
    {"U", "1986", 33},
    {"V", "1987", 33},
    {"W", "1988", 33},
    {"X", "1989", 33},
    {"A", "1990", 25},
    {"B", "1991", 33},
    {"C", "1992", 25},
    {"D", "1993", 33},
    {"E", "1994", 33},
    {"F", "1995", 33},
    {"H", "1996", 33},
    {"I", "1997", 25},
    {"K", "1998", 33},
    {"L", "1999", 33},
    {"M", "2000", 33},
};

// October is the letter O, not a zero, and December's D also stands for 1993 among the years; only
// the position tells the two apart.
const Option monthOptions[] = {
    {"1", "Январь", 33},
    {"2", "Февраль", 33},
    {"3", "Март", 33},
    {"4", "Апрель", 33},
    {"5", "Май", 33},
    {"6", "Июнь", 33},
    {"7", "Июль", 33},
    {"8", "Август", 33},
    {"9", "Сентябрь", 25},
    {"O", "Октябрь", 33},
    {"N", "Ноябрь", 33},
    {"D", "Декабрь", 33},
};

// An array of one, since the page takes its pictures as a span. It ends at y 161, above the result
// panel at y 176.
const PlacedPicture diagram[] = {{"Image1", &Pictures::codeDiagram, {0, 0, 121, 161}}};
// In the frame's coordinates, unlike the diagram. Its top at y 16 is that of the first option, and
// 18 rows of 16 pixels make 288, so each symbol stands level with its button; moving one means
// moving the other.
const PlacedPicture strip {"Image4", &Pictures::symbolStrip, {24, 16, 57, 289}};

// Indexes into results below, so both must keep the same order: MonthSlot is 3 and reaches
// Label10. The compiler does not notice if they part.
enum Slot { TypeSlot, GroupSlot, YearSlot, MonthSlot };

// Each title must begin with its position number, which position() reads. Frames overlap by one
// pixel: the first ends at 136 + 89 = 225 and the next starts at 224. With the default pitch,
// option 17 of the types stands at y 16 + 17 × 16 = 288, inside the frame's 313.
const PositionGroup groups[] = {
    {.frame = "GroupBox8",
     .title = "1 (Тип)",
     .frameGeometry = {136, 8, 89, 313},
     .options = typeOptions,
     .firstButton = 65, // RadioButton65–RadioButton82
     .firstOption = {8, 16},
     .slot = TypeSlot,
     .picture = &strip},
    {.frame = "GroupBox9",
     .title = "2 (Группа)",
     .frameGeometry = {224, 8, 65, 201},
     .options = groupOptions,
     .firstButton = 83, // RadioButton83–RadioButton93
     .firstOption = {8, 16},
     .slot = GroupSlot},
    {.frame = "GroupBox10",
     .title = "3 (Год вып.)",
     .frameGeometry = {288, 8, 73, 265},
     .options = yearOptions,
     .firstButton = 94, // RadioButton94–RadioButton108
     .firstOption = {8, 16},
     .slot = YearSlot},
    {.frame = "GroupBox11",
     .title = "4 (Мес. вып.)",
     .frameGeometry = {360, 8, 81, 217},
     .options = monthOptions,
     .firstButton = 109, // RadioButton109–RadioButton120
     .firstOption = {8, 16},
     .slot = MonthSlot},
};

// The group slot comes after the type slot and covers its last 5 pixels, so the letter reads as a suffix.
const ResultSlot results[] = {
    {.name = "Label7", .look = SlotLook::Edit, .geometry = {8, 16, 49, 21}, .accessibleName = "Тип"},
    {.name = "Label8",
     .look = SlotLook::Edit,
     .geometry = {52, 16, 17, 21},
     .accessibleName = "Группа",
     .suffix = true},
    {.name = "Label9", .look = SlotLook::Edit, .geometry = {8, 40, 33, 21}, .accessibleName = "Год выпуска"},
    {.name = "Label10", .look = SlotLook::Edit, .geometry = {40, 40, 57, 21}, .accessibleName = "Месяц выпуска"},
};

} // namespace

namespace Catalogue {
// The spans only point at the tables above, which live as long as the program does. The panel
// holds two lines of slots, the lower ending at y 40 + 21 = 61 of its 73.
const MarkingPage codePage {.name = "TabSheet1",
                            .tab = "Кодовая",
                            .heading = "Кодовая маркировка (корпус КТ-26)",
                            .marking = "знаки на лицевой стороне",
                            .pictures = diagram,
                            .groups = groups,
                            .panel = "GroupBox12",
                            .panelGeometry = {8, 176, 105, 73},
                            .results = results};
} // namespace Catalogue
