// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "markingcolours.h"
#include "picture.h"

namespace Catalogue {

// Answers questions about the marking pages' descriptions: where an option stands, what its button
// is called, how it reads in words and what it puts on a picture. The lookups by page find a group
// by the digit its title starts with, then an option by its text or index, and build the name from
// the group's button numbering. One that fails logs a warning and gives an empty name.
std::span<const MarkingPage *const> pages()
{
    static const MarkingPage *const all[] = {
        &codePage,
        &fourDotPage,
        &twoDotPage,
        &nonStandardPage1,
        &nonStandardPage2,
    };
    return all;
}

} // namespace Catalogue

// Options fill the grid row by row: with 3 columns, index 7 stands in column 1 of row 2, both
// counted from 0. `columns` must not be zero.
QPoint optionPosition(const PositionGroup &group, int index)
{
    return group.firstOption
        + QPoint(index % group.columns * group.pitch.width(), index / group.columns * group.pitch.height());
}

QString optionName(const PositionGroup &group, int index)
{
    return QStringLiteral("RadioButton%1").arg(group.firstButton + index);
}

// An empty title gives 0 too, since its first character is the terminating zero.
int position(const PositionGroup &group)
{
    const char first = group.title[0];
    return first >= '1' && first <= '9' ? first - '0' : 0;
}

namespace {

const PositionGroup *groupAt(const MarkingPage &page, int position)
{
    for (const PositionGroup &group : page.groups) {
        if (::position(group) == position)
            return &group;
    }
    qWarning("%s has no group for position %d", page.name, position);
    return nullptr;
}

} // namespace

QString optionName(const MarkingPage &page, int position, const char *shown)
{
    const PositionGroup *group = groupAt(page, position);
    if (!group)
        return {};
    QString found;
    for (int i = 0; i < int(group->options.size()); ++i) {
        const Option &option = group->options[i];
        if (qstrcmp(option.caption, shown) != 0 && qstrcmp(option.result, shown) != 0)
            continue;
        // The search goes on past a match to notice a second one; an ambiguous text gives no name
        // rather than the first.
        if (!found.isEmpty()) {
            qWarning("%s shows \"%s\" twice at position %d", page.name, shown, position);
            return {};
        }
        found = optionName(*group, i);
    }
    if (found.isEmpty())
        qWarning("%s shows no \"%s\" at position %d", page.name, shown, position);
    return found;
}

QString optionName(const MarkingPage &page, int position, int index)
{
    const PositionGroup *group = groupAt(page, position);
    if (!group || index < 0 || index >= int(group->options.size())) {
        qWarning("%s has no option %d at position %d", page.name, index, position);
        return {};
    }
    return optionName(*group, index);
}

// The first text is sought at position 1, the next at 2; one not found leaves an empty string, so
// later names keep their places.
QStringList optionNames(const MarkingPage &page, std::initializer_list<const char *> shown)
{
    QStringList names;
    int position = 1;
    for (const char *one : shown)
        names.append(optionName(page, position++, one));
    return names;
}

QString inSentence(const char *words)
{
    QString text = QString::fromUtf8(words);
    if (!text.isEmpty())
        text.front() = text.front().toLower();
    return text;
}

QString inWords(const Option &option)
{
    if (option.colour)
        return text(option.colour->name);
    if (!option.description)
        return text(option.caption);
    const QString words = text(option.description);
    // Keeps all that follows the first ": ", later ones included.
    if (option.picture)
        return words.section(QStringLiteral(": "), 1);
    return inSentence(option.description);
}

Choice choiceOf(const PositionGroup &group, const Option &option)
{
    if (option.colour)
        return {.paint = option.colour->rgb};
    if (group.picture)
        return {.symbols = group.picture->picture, .symbol = option.symbol};
    return {.sign = text(option.caption)};
}

// The group must have a picture. With the strip's top at 40 and the option at 72, the row starts
// at 32 within the strip.
QRect symbolRow(const PositionGroup &group, int index)
{
    const PlacedPicture &strip = *group.picture;
    return {
        0, optionPosition(group, index).y() - strip.geometry.y(), strip.picture->size.width(), group.pitch.height()};
}
