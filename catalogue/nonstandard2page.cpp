// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Нестандартная 2": eighteen more marked bodies, some turned to show the back, some printed
// with short codes.
#include "catalogue.h"
#include "pictures.h"

namespace {

using Pictures::nonStandard2;

// Top row 1 to 9, bottom row 10 to 18, as read.
const Option options[] = {
    pictureOption(nonStandard2[0], "КТ339", "Маркировка 1: светло-серый треугольник"),
    pictureOption(nonStandard2[1], "КТ326БМ", "Маркировка 2: жёлтая точка справа внизу"),
    pictureOption(nonStandard2[2], "КТ660", "Маркировка 3: две синие горизонтальные полосы"),
    pictureOption(nonStandard2[3], "КТ660", "Маркировка 4: синяя горизонтальная полоса"),
    pictureOption(nonStandard2[4], "КТ382", "Маркировка 5: корпус повёрнут: сверху белое пятно, сзади белая метка"),
    pictureOption(nonStandard2[5], "КТ3117А",
                  "Маркировка 6: корпус повёрнут: спереди белая точка, сзади узкая белая метка"),
    pictureOption(nonStandard2[6], "КТ382", "Маркировка 7: корпус повёрнут: сзади узкая белая метка"),
    pictureOption(nonStandard2[7], "КТ326АМ", "Маркировка 8: розовая точка справа внизу"),
    pictureOption(nonStandard2[8], "КТ209", "Маркировка 9: серый верх, белый ромб"),
    pictureOption(nonStandard2[9], "КТ503", "Маркировка 10: белый верх, знаки «8», «0», точка и «E»"),
    pictureOption(nonStandard2[10], "КТ208Е1", "Маркировка 11: знаки «Е», «1», «X», «5» и точка посередине"),
    pictureOption(nonStandard2[11], "КТ209К", "Маркировка 12: знаки «К», ромб, «B» и «6»"),
    pictureOption(nonStandard2[12], "КТ209В", "Маркировка 13: знаки «90», ромб и «В»"),
    pictureOption(nonStandard2[13], "КТ209Б", "Маркировка 14: знаки «89», «Б» и ромб"),
    pictureOption(nonStandard2[14], "КТ339АМ", "Маркировка 15: треугольник, знаки «V» и «7»"),
    pictureOption(nonStandard2[15], "КТ3102Г", "Маркировка 16: уголок слева вверху и знак «Г»"),
    pictureOption(nonStandard2[16], "КТ316Б", "Маркировка 17: повёрнутые знаки «316Б» и «W 5»"),
    pictureOption(nonStandard2[17], "КТ3128А1", "Маркировка 18: повёрнутые знаки «28А1» и «95 09»"),
};

// No frame: the eighteen options lie on the page and form its one group.
const PositionGroup groups[] = {
    {.options = options,
     .firstButton = 139, // RadioButton139–RadioButton156
     .firstImage = 23, // Image23–Image40
     .firstOption = {16, 112},
     .columns = 9,
     .pitch = {48, 136}},
};

// The group above sets no slot and so writes to index 0, which makes this entry the one its
// options fill; another entry put before it would take the results instead. The geometry is in the
// panel's coordinates, as onPage stays false: the slot ends at x 73 of 81 and y 37 of 41. No
// suffix slot is needed, because a result such as "КТ3102Г" already carries its group letter.
const ResultSlot results[] = {
    {.name = "Label13", .look = SlotLook::Edit, .geometry = {8, 16, 65, 21}, .accessibleName = "Тип"},
};

} // namespace

namespace Catalogue {
// There is no position diagram, so pictures stays empty and the images come from the options
// themselves. The group has no title, so its position is 0 in a lookup by name. "КТ660" and
// "КТ382" are each given by two options, so looking either up by its result yields an empty name
// and a warning; use the index instead: optionName(nonStandardPage2, 0, 3) is RadioButton142, the
// second "КТ660". The panel starts at y 280, below the second row of options at y 112 + 136 = 248.
const MarkingPage nonStandardPage2 {.name = "TabSheet5",
                                    .tab = "Нестандартная 2",
                                    .heading = "Нестандартная маркировка 2 (корпус КТ-26)",
                                    .marking = "любая другая маркировка",
                                    .groups = groups,
                                    .panel = "GroupBox14",
                                    .panelGeometry = {192, 280, 81, 41},
                                    .results = results};
} // namespace Catalogue
