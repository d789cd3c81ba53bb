// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Цветовая (2 точки)": a dot on the face gives the type, a mark on the top end the group.
// This marking carries no date.
#include "catalogue.h"
#include "markingcolours.h"
#include "pictures.h"

namespace {

using namespace MarkingColours;

// Each option is as wide as its caption needs.
const Option typeOptions[] = {
    colourOption(Bordeaux, "КТ 203", 57),
    colourOption(Grey, "КТ 209", 57),
    colourOption(Orange, "КТ 313", 57),
    colourOption(Brown, "КТ 336", 57),
    colourOption(LightBlue, "КТ 339", 57),
    colourOption(Blue, "КТ 342", 57),
    colourOption(Yellow, "КТ 502", 49),
    colourOption(White, "КТ 503", 57),
    colourOption(DarkGreen, "КТ 3102", 65),
    colourOption(Silver, "КТ 632", 57),
    colourOption(Tobacco, "КП 364", 57),
};

const Option groupOptions[] = {
    colourOption(Bordeaux, "А", 57),
    colourOption(Yellow, "Б", 49),
    colourOption(DarkGreen, "В", 65),
    colourOption(LightBlue, "Г", 57),
    colourOption(Blue, "Д", 57),
    colourOption(White, "Е", 57),
    colourOption(DarkBrown, "Ж", 65),
    colourOption(Silver, "И", 57),
    colourOption(Orange, "К", 57),
    colourOption(LightTobacco, "Л(И)", 73),
    colourOption(Grey, "М(К)", 57),
};

const PlacedPicture diagram[] = {{"Image3", &Pictures::twoDotDiagram, {0, 0, 121, 161}}};

enum Slot { TypeSlot, GroupSlot };

// The type options lie on the page, so they form the page's own group; the frame "1 (Тип)" is
// only drawn behind them.
const PositionGroup groups[] = {
    {.frame = "RadioGroup1",
     .title = "1 (Тип)",
     .frameGeometry = {136, 8, 81, 201},
     .optionsOnPage = true,
     .options = typeOptions,
     .firstButton = 1, // RadioButton1–RadioButton11
     .firstOption = {144, 24},
     .slot = TypeSlot},
    {.frame = "GroupBox3",
     .title = "2 (Группа)",
     .frameGeometry = {216, 8, 89, 201},
     .options = groupOptions,
     .firstButton = 12, // RadioButton12–RadioButton22
     .firstOption = {8, 16},
     .slot = GroupSlot},
};

// One line: the group letter right of the type, as its suffix.
const ResultSlot results[] = {
    {.name = "Label1", .look = SlotLook::Label, .geometry = {8, 28, 0, 0}, .accessibleName = "Тип"},
    {.name = "Label2", .look = SlotLook::Label, .geometry = {50, 28, 0, 0}, .accessibleName = "Группа", .suffix = true},
};

} // namespace

namespace Catalogue {
const MarkingPage twoDotPage {.name = "TabSheet3",
                              .tab = "Цветовая (2 точки)",
                              .heading = "Цветовая маркировка, 2 точки (корпус КТ-26)",
                              .marking = "цветная точка на лицевой стороне и метка сверху",
                              .pictures = diagram,
                              .groups = groups,
                              .panel = "GroupBox2",
                              .panelGeometry = {8, 176, 97, 57},
                              .results = results};
} // namespace Catalogue
