// SPDX-License-Identifier: GPL-3.0-or-later
// "Нестандартная 1": eighteen marked bodies; the person picks the one that looks like the part.
#include "catalogue.h"
#include "pictures.h"

namespace {

using Pictures::nonStandard1;

// Top row 1 to 9, bottom row 10 to 18, as read.
const Option options[] = {
    {"", "КТ3117А1", 17, &nonStandard1[0]},
    {"", "КТ645", 17, &nonStandard1[1]},
    {"", "КТ645", 17, &nonStandard1[2]},
    {"", "КТ645А", 17, &nonStandard1[3]},
    {"", "КТ645Б", 17, &nonStandard1[4]},
    {"", "КТ399АМ", 17, &nonStandard1[5]},
    {"", "КП501А", 17, &nonStandard1[6]},
    {"", "КТ368БМ", 17, &nonStandard1[7]},
    {"", "КТ368АМ", 17, &nonStandard1[8]},
    {"", "КТ3126Б", 17, &nonStandard1[9]},
    {"", "КТ3126А", 17, &nonStandard1[10]},
    {"", "КТ3126А", 17, &nonStandard1[11]},
    {"", "КТ3126А", 17, &nonStandard1[12]},
    {"", "КТ3102", 17, &nonStandard1[13]},
    {"", "КТ3107", 17, &nonStandard1[14]},
    {"", "КТ3107", 17, &nonStandard1[15]},
    {"", "КТ646А", 17, &nonStandard1[16]},
    {"", "КТ646Б", 17, &nonStandard1[17]},
};

// No frame: the eighteen options lie on the page and form its one group.
const PositionGroup groups[] = {
    {.options = options,
     .firstButton = 121,
     .firstImage = 5,
     .firstOption = {16, 112},
     .columns = 9,
     .pitch = {48, 136}},
};

// Laid on the page where (8, 16) inside the panel would be, and on top of the panel.
const ResultSlot results[] = {{"Label12", SlotLook::Edit, {200, 296, 65, 21}, true}};

} // namespace

namespace Catalogue {
const MarkingPage nonStandardPage1 {.name = "TabSheet4",
                                    .tab = "Нестандартная 1",
                                    .groups = groups,
                                    .panel = "GroupBox13",
                                    .panelGeometry = {192, 280, 81, 41},
                                    .results = results};
} // namespace Catalogue
