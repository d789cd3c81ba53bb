// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markingpage.h"

#include <QList>
#include <QString>

#include <optional>

// The catalogue turned around: from a type to every option on the pages that gives it. It is
// worked out from the page tables the first time it is asked for, so a row added to a page
// shows up here by itself.

// A designation as the pages write it or a person types it, split into the family, letters and
// number ("КТ3117"), and the rest, the group or variant ("А1"). Spaces, case and Latin letters
// standing for Cyrillic ones make no difference: "kt 3117 a1" is "КТ3117А1". A one-digit series
// before the letters is part of them: "2Т3102" is "2Т" and "3102". Full-width and other
// compatibility forms count as the plain characters, and zero-width ones not at all.
struct Designation {
    QString letters; // "КТ", "КП", or as much of them as was typed; or other letters a person typed
    QString digits;
    QString rest;
};
Designation designation(QStringView text);

// One option of one page's table.
struct OptionRef {
    const MarkingPage *page;
    const PositionGroup *group;
    int index;

    const Option &option() const { return group->options[index]; }
    QString buttonName() const;
};

struct TypeEntry {
    Designation family; // without rest
    QList<OptionRef> options; // every option that gives this type, pages in tab order

    QString name() const; // "КТ 3102"
};

// One way a type is marked: the option that gives the type and, where a group letter was asked
// for and the page has that group, the group's option.
struct Marking {
    OptionRef type;
    std::optional<OptionRef> group;
};

namespace TypeIndex {

// The longest line a search is typed in: far past any designation; a paste of a whole page is cut
// at once, not searched and shown.
constexpr int LongestLine = 64;

// Every type, in designation order: by letters, then by number ("КТ 203" before "КТ 3102").
const QList<TypeEntry> &types();

// The page's slot that shows the type; every page has one.
const ResultSlot *typeSlot(const MarkingPage &page);

// The types that what a person typed names: as much of the letters and the number as is typed,
// or the whole number when a group follows it ("КТ3102Г"). Nothing typed names every type.
QList<const TypeEntry *> find(QStringView typed);

// What the search makes of a typed line: the types it offers and, in sentences of one line each,
// what it did with the line where it did not take all of it as it stands.
struct Search {
    QList<const TypeEntry *> types; // the typed family, or the types whose numbers begin with the typed one
    bool found = false; // the typed family is in the catalogue: it is the first of `types`
    bool neighbours = false; // it is not, and `types` are the ones like it; `lines` ends with "Похожие:"
    QString group; // what follows the number, up to a second type, for markings()
    // "КТ 315 в справочнике нет.", "«М» при поиске не учтено." for what the search left out: letters
    // other than КТ or КП before the number, a group letter no page has, what follows the group,
    // a second type ("КТ3102 КТ3107").
    QStringList lines;
};
Search search(QStringView typed);

// The markings that give the type, page by page. `group` is what a designation has after its
// number (Designation::rest); when its first character is a letter, each page's options for that
// group join the type's option ("Л(И)" stands for Л and for И), and marked bodies of another group
// are left out; a body that names no group stays, as it does not say otherwise.
QList<Marking> markings(const TypeEntry &type, QStringView group);

} // namespace TypeIndex
