// SPDX-License-Identifier: GPL-3.0-or-later
// "Нестандартная 2": eighteen more marked bodies, some turned to show the back, some printed
// with short codes.
#include "catalogue.h"
#include "pictures.h"

namespace {

using Pictures::nonStandard2;

// Top row 1 to 9, bottom row 10 to 18, as read.
const Option options[] = {
    {"", "КТ339", 17, &nonStandard2[0]},
    {"", "КТ326БМ", 17, &nonStandard2[1]},
    {"", "КТ660", 17, &nonStandard2[2]},
    {"", "КТ660", 17, &nonStandard2[3]},
    {"", "КТ382", 17, &nonStandard2[4]},
    {"", "КТ3117А", 17, &nonStandard2[5]},
    {"", "КТ382", 17, &nonStandard2[6]},
    {"", "КТ326АМ", 17, &nonStandard2[7]},
    {"", "КТ209", 17, &nonStandard2[8]},
    {"", "КТ503", 17, &nonStandard2[9]},
    {"", "КТ208Е1", 17, &nonStandard2[10]},
    {"", "КТ209К", 17, &nonStandard2[11]},
    {"", "КТ209В", 17, &nonStandard2[12]},
    {"", "КТ209Б", 17, &nonStandard2[13]},
    {"", "КТ339АМ", 17, &nonStandard2[14]},
    {"", "КТ3102Г", 17, &nonStandard2[15]},
    {"", "КТ316Б", 17, &nonStandard2[16]},
    {"", "КТ3128А1", 17, &nonStandard2[17]},
};

// No frame: the eighteen options lie on the page and form its one group.
const PositionGroup groups[] = {
    {.options = options,
     .firstButton = 139,
     .firstImage = 23,
     .firstOption = {16, 112},
     .columns = 9,
     .pitch = {48, 136}},
};

const ResultSlot results[] = {{"Label13", SlotLook::Edit, {8, 16, 65, 21}}};

} // namespace

namespace Catalogue {
const MarkingPage nonStandardPage2 {.name = "TabSheet5",
                                    .tab = "Нестандартная 2",
                                    .groups = groups,
                                    .panel = "GroupBox14",
                                    .panelGeometry = {192, 280, 81, 41},
                                    .results = results};
} // namespace Catalogue
