// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Нестандартная 1": eighteen marked bodies; the person picks the one that looks like the part.
#include "catalogue.h"
#include "pictures.h"

namespace {

using Pictures::nonStandard1;

// Top row 1 to 9, bottom row 10 to 18, as read.
const Option options[] = {
    pictureOption(nonStandard1[0], "КТ3117А1", "Маркировка 1: белая горизонтальная полоса"),
    pictureOption(nonStandard1[1], "КТ645", "Маркировка 2: белая круглая точка"),
    pictureOption(nonStandard1[2], "КТ645", "Маркировка 3: белая точка, сверху белое пятно"),
    pictureOption(nonStandard1[3], "КТ645А", "Маркировка 4: белый квадрат"),
    pictureOption(nonStandard1[4], "КТ645Б", "Маркировка 5: белый квадрат, сверху белое пятно"),
    pictureOption(nonStandard1[5], "КТ399АМ", "Маркировка 6: две белые горизонтальные полосы"),
    pictureOption(nonStandard1[6], "КП501А", "Маркировка 7: зелёная вертикальная полоса"),
    pictureOption(nonStandard1[7], "КТ368БМ", "Маркировка 8: сверху красное пятно"),
    pictureOption(nonStandard1[8], "КТ368АМ", "Маркировка 9: сверху две красные черты"),
    pictureOption(nonStandard1[9], "КТ3126Б", "Маркировка 10: зелёная точка, сверху зелёное пятно"),
    pictureOption(nonStandard1[10], "КТ3126А", "Маркировка 11: зелёная круглая точка"),
    pictureOption(nonStandard1[11], "КТ3126А", "Маркировка 12: зелёный квадрат"),
    pictureOption(nonStandard1[12], "КТ3126А", "Маркировка 13: большой зелёный квадрат вверху, сверху зелёное пятно"),
    pictureOption(nonStandard1[13], "КТ3102", "Маркировка 14: сверху большое зелёное пятно"),
    pictureOption(nonStandard1[14], "КТ3107", "Маркировка 15: белый верх корпуса"),
    pictureOption(nonStandard1[15], "КТ3107", "Маркировка 16: шестнадцать белых точек, сверху две белые точки"),
    pictureOption(nonStandard1[16], "КТ646А", "Маркировка 17: зелёный треугольник"),
    pictureOption(nonStandard1[17], "КТ646Б", "Маркировка 18: зелёный треугольник, сверху жёлтое пятно"),
};

// No frame: the eighteen options lie on the page and form its one group.
const PositionGroup groups[] = {
    {.options = options,
     .firstButton = 121, // RadioButton121–RadioButton138
     .firstImage = 5, // Image5–Image22
     .firstOption = {16, 112},
     .columns = 9,
     .pitch = {48, 136}},
};

// Laid on the page where (8, 16) inside the panel would be, and on top of the panel.
const ResultSlot results[] = {
    {.name = "Label12",
     .look = SlotLook::Edit,
     .geometry = {200, 296, 65, 21},
     .onPage = true,
     .accessibleName = "Тип"},
};

} // namespace

namespace Catalogue {
const MarkingPage nonStandardPage1 {.name = "TabSheet4",
                                    .tab = "Нестандартная 1",
                                    .heading = "Нестандартная маркировка 1 (корпус КТ-26)",
                                    .marking = "любая другая маркировка",
                                    .groups = groups,
                                    .panel = "GroupBox13",
                                    .panelGeometry = {192, 280, 81, 41},
                                    .results = results};
} // namespace Catalogue
