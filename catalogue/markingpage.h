// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

struct Choice;
struct MarkingColour;
struct Picture;

// The catalogue as data. A page is a table of position groups; each group is a list of
// options, and every option of a group writes its fixed result text into the group's one
// result slot. buildPage() turns a table into widgets. Texts are UTF-8.

enum class SlotLook : quint8 {
    Edit, // read-only borderless line edit on the window colour: reads like a label, text can be copied
    Label, // plain label that sizes itself to its text
};

// A page lists its slots in reading order: line by line, left to right.
struct ResultSlot {
    const char *name;
    SlotLook look;
    QRect geometry; // in the result panel; a label's size follows its text
    bool onPage = false; // laid on the page over the panel; the geometry is then in page coordinates
    const char *accessibleName = nullptr; // what the slot shows ("Тип", "Год выпуска"), for screen readers
    // The group letter, read as a suffix of the type before it: a copied result joins the two
    // with a space ("КТ 3102 Г"), and everything else with ", ".
    bool suffix = false;
};

struct PlacedPicture {
    const char *name;
    const Picture *picture;
    QRect geometry;
};

struct Option {
    const char *caption; // "" for a bare round button beside or under a picture
    const char *result;
    int width = 17;
    const Picture *picture = nullptr; // a marking picture standing above the button
    const MarkingColour *colour = nullptr; // the paint a colour option stands for, shown in its tooltip
    // What a caption-less option stands for, in words: its name for screen readers and its tooltip.
    const char *description = nullptr;
    QRect symbol = {}; // a symbol option's symbol: where it stands in its group's picture (the strip)
};

// An option under a marking picture: a bare round button, named for screen readers by what the picture shows.
constexpr Option pictureOption(const Picture &picture, const char *result, const char *description)
{
    return {.caption = "", .result = result, .picture = &picture, .description = description};
}

struct PositionGroup {
    const char *frame = nullptr; // the titled frame's name; none on the non-standard pages
    const char *title = "";
    QRect frameGeometry = {};
    // Options lie in their frame, which makes the frame their exclusivity group; or they lie on
    // the page, and the frame is only drawn behind them.
    bool optionsOnPage = false;
    std::span<const Option> options;
    // Option names count on from these; a table writes the names' range beside each, for a
    // search to find: `.firstButton = 65, // RadioButton65–RadioButton82`.
    int firstButton = 0; // the number in the first option's name, "RadioButton<n>"
    int firstImage = 0; // the number in the first option picture's name, "Image<n>"
    QPoint firstOption = {}; // in the frame, or on the page
    int columns = 1; // options fill rows of this many, left to right
    QSize pitch {0, 16}; // from one option to the next in a row, and from one row to the next
    int slot = 0; // index into MarkingPage::results
    const PlacedPicture *picture = nullptr; // a picture inside the frame (the symbol strip)
};

struct MarkingPage {
    const char *name;
    const char *tab;
    const char *heading; // what the printed chart heads the page's tables with
    // What a part's marking shows when this page is the one for it, as the chart's key says
    // ("знаки на лицевой стороне"); pages that go on from another say the same.
    const char *marking = nullptr;
    std::span<const PlacedPicture> pictures = {}; // on the page itself: the position diagram
    std::span<const PositionGroup> groups = {};
    const char *panel = nullptr; // the result panel "Результат"
    QRect panelGeometry = {};
    std::span<const ResultSlot> results = {};
};

// The marking position a group names, the number its title begins with ("3 (Год вып.)"): its
// mark on the page's diagram is mark position − 1. 0 for a group without a title.
int position(const PositionGroup &group);
// Where option `index` of the group stands, in its parent's coordinates.
QPoint optionPosition(const PositionGroup &group, int index);
// The object name of option `index`'s round button, "RadioButton<n>".
QString optionName(const PositionGroup &group, int index);
// The object name buildPage() gives an option of the page's table, found by what the table
// says of it rather than by its number: the option captioned `shown`, or giving `shown` as its
// result, in the group of marking position `position` (the number its frame's title begins
// with; 0 for the one untitled group of a non-standard page). Empty, with a warning, when the
// group has no such option or more than one.
QString optionName(const MarkingPage &page, int position, const char *shown);
// The same for option `index` of that group, counted from 0 in the table's order.
QString optionName(const MarkingPage &page, int position, int index);
// The options that show or give `shown`, one for each position from 1 on, as a person points a
// marking out: optionNames(Catalogue::fourDotPage, {"КТ 3107", "Б", "Май", "1985"}).
QStringList optionNames(const MarkingPage &page, std::initializer_list<const char *> shown);
// A table's text.
inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
// Words of a table, as they stand inside a sentence: "Треугольник…" becomes "треугольник…".
QString inSentence(const char *words);
// What an option stands for, in words as they go on inside a sentence: a colour's full name
// ("жёлтый"), a symbol's description ("маленькая круглая точка"), what a marked body carries
// ("жёлтая точка справа внизу", its description without the "Маркировка 2: " before it), or
// its caption.
QString inWords(const Option &option);
// What a position diagram shows where the option is chosen: its paint, its symbol or its sign.
Choice choiceOf(const PositionGroup &group, const Option &option);
// The row of the group's picture beside option `index`, in the picture's coordinates: the
// symbol strip stands level with the options, one symbol to a row.
QRect symbolRow(const PositionGroup &group, int index);
