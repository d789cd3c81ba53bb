// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Цветовая (4 точки)": four dots in the quarters of the face — upper left the type, upper right
// the group, lower left the month and lower right the year (month before year, unlike the code).
#include "catalogue.h"
#include "markingcolours.h"
#include "pictures.h"

namespace {

using namespace MarkingColours;

const Option typeOptions[] = {
    colourOption(Brown, "КТ 326", 57),
    colourOption(Red, "КТ 337", 57),
    colourOption(Beige, "КТ 345", 57),
    colourOption(Blue, "КТ 349", 57),
    colourOption(Grey, "КТ 350", 57),
    colourOption(Yellow, "КТ 351", 57),
    colourOption(Green, "КТ 352", 57),
    colourOption(Pink, "КТ 363", 57),
    colourOption(White, "КТ 645", 57),
    colourOption(LightBlue, "КТ 3107", 57),
};

const Option groupOptions[] = {
    colourOption(Pink, "А", 57),
    colourOption(Yellow, "Б", 49),
    colourOption(Blue, "В", 57),
    colourOption(Beige, "Г", 57),
    colourOption(Orange, "Д", 57),
    colourOption(ElectricBlue, "Е", 57),
    colourOption(LightGreen, "Ж", 57),
    colourOption(Green, "И", 57),
    colourOption(Red, "К", 57),
    colourOption(Grey, "Л", 57),
};

const Option monthOptions[] = {
    colourOption(Beige, "Январь", 57),
    colourOption(Blue, "Февраль", 57),
    colourOption(Green, "Март", 57),
    colourOption(Red, "Апрель", 57),
    colourOption(LightGreen, "Май", 57),
    colourOption(Grey, "Июнь", 57),
    colourOption(Brown, "Июль", 57),
    colourOption(Orange, "Август", 57),
    colourOption(ElectricBlue, "Сентябрь", 57),
    colourOption(White, "Октябрь", 57),
    colourOption(Yellow, "Ноябрь", 49),
    colourOption(LightBlue, "Декабрь", 57),
};

const Option yearOptions[] = {
    colourOption(Beige, "1977", 57),
    colourOption(LightGreen, "1978", 57),
    colourOption(Orange, "1979", 57),
    colourOption(ElectricBlue, "1980", 57),
    colourOption(Turquoise, "1981", 57),
    colourOption(White, "1982", 57),
    colourOption(Red, "1983", 57),
    colourOption(Brown, "1984", 57),
    colourOption(Green, "1985", 57),
    colourOption(LightBlue, "1986", 57),
};

const PlacedPicture diagram[] = {{"Image2", &Pictures::fourDotDiagram, {0, 0, 121, 161}}};

enum Slot { TypeSlot, GroupSlot, YearSlot, MonthSlot };

// The type options lie on the page, so they form the page's own group; the frame "1 (Тип)" is
// only drawn behind them.
const PositionGroup groups[] = {
    {.frame = "RadioGroup3",
     .title = "1 (Тип)",
     .frameGeometry = {136, 8, 73, 185},
     .optionsOnPage = true,
     .options = typeOptions,
     .firstButton = 23, // RadioButton23–RadioButton32
     .firstOption = {144, 24},
     .slot = TypeSlot},
    {.frame = "GroupBox5",
     .title = "2 (Группа)",
     .frameGeometry = {208, 8, 73, 185},
     .options = groupOptions,
     .firstButton = 33, // RadioButton33–RadioButton42
     .firstOption = {8, 16},
     .slot = GroupSlot},
    {.frame = "GroupBox6",
     .title = "3 (Мес. вып.)",
     .frameGeometry = {280, 8, 81, 217},
     .options = monthOptions,
     .firstButton = 43, // RadioButton43–RadioButton54
     .firstOption = {8, 16},
     .slot = MonthSlot},
    {.frame = "GroupBox7",
     .title = "4 (Год вып.)",
     .frameGeometry = {360, 8, 81, 185},
     .options = yearOptions,
     .firstButton = 55, // RadioButton55–RadioButton64
     .firstOption = {8, 16},
     .slot = YearSlot},
};

// The type slot lies on the page over the panel, where (8, 16) inside the panel is, wide enough
// for "КТ 3107"; the group letter follows it on the same baseline, so that it reads as a suffix.
const ResultSlot results[] = {
    {.name = "Label3", .look = SlotLook::Edit, .geometry = {16, 192, 46, 17}, .onPage = true, .accessibleName = "Тип"},
    {.name = "Label4", .look = SlotLook::Label, .geometry = {54, 19, 0, 0}, .accessibleName = "Группа", .suffix = true},
    {.name = "Label6", .look = SlotLook::Label, .geometry = {8, 40, 0, 0}, .accessibleName = "Год выпуска"},
    {.name = "Label5", .look = SlotLook::Label, .geometry = {43, 40, 0, 0}, .accessibleName = "Месяц выпуска"},
};

} // namespace

namespace Catalogue {
const MarkingPage fourDotPage {.name = "TabSheet2",
                               .tab = "Цветовая (4 точки)",
                               .heading = "Цветовая маркировка, 4 точки (корпус КТ-26)",
                               .marking = "четыре цветные точки на лицевой стороне",
                               .pictures = diagram,
                               .groups = groups,
                               .panel = "GroupBox4",
                               .panelGeometry = {8, 176, 105, 65},
                               .results = results};
} // namespace Catalogue
