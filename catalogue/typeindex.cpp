// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typeindex.h"

#include "catalogue.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// Latin capitals that look like Cyrillic ones, and P, which is how КП is spelt in Latin letters
// ("KP103"); the Cyrillic Р it looks like stands in no designation.
constexpr std::pair<char16_t, char16_t> LatinToCyrillic[] = {
    {u'A', u'А'},
    {u'B', u'В'},
    {u'C', u'С'},
    {u'E', u'Е'},
    {u'H', u'Н'},
    {u'K', u'К'},
    {u'M', u'М'},
    {u'O', u'О'},
    {u'P', u'П'},
    {u'T', u'Т'},
    {u'X', u'Х'},
    {u'Y', u'У'},
};

QChar cyrillic(QChar upper)
{
    for (const auto &[latin, cyr] : LatinToCyrillic) {
        if (upper == latin)
            return cyr;
    }
    return upper;
}

// The type slot is the one screen readers call "Тип"; the group slot is the type's suffix.
bool showsType(const ResultSlot &slot)
{
    return qstrcmp(slot.accessibleName, "Тип") == 0;
}

// The group letter asked for: the first letter of what follows the number, if it is one.
QChar groupLetter(QStringView rest)
{
    return rest.isEmpty() || !rest.front().isLetter() ? QChar() : rest.front();
}

bool designationOrder(const TypeEntry &a, const TypeEntry &b)
{
    if (a.family.letters != b.family.letters)
        return a.family.letters < b.family.letters;
    return a.family.digits.toInt() < b.family.digits.toInt();
}

QList<TypeEntry> buildIndex()
{
    QList<TypeEntry> types;
    QHash<QString, qsizetype> byFamily;
    for (const MarkingPage *page : Catalogue::pages()) {
        for (const PositionGroup &group : page->groups) {
            if (!showsType(page->results[group.slot]))
                continue;
            for (int i = 0; i < int(group.options.size()); ++i) {
                Designation family = designation(QString::fromUtf8(group.options[i].result));
                family.rest.clear();
                const QString key = family.letters + family.digits;
                if (!byFamily.contains(key)) {
                    byFamily.insert(key, types.size());
                    types.append({family, {}});
                }
                types[byFamily.value(key)].options.append({page, &group, i});
            }
        }
    }
    std::sort(types.begin(), types.end(), designationOrder);
    return types;
}

// The options of the page's group position that stand for the group letter.
QList<OptionRef> groupOptions(const MarkingPage &page, QChar letter)
{
    QList<OptionRef> found;
    for (const PositionGroup &group : page.groups) {
        if (!page.results[group.slot].suffix)
            continue;
        for (int i = 0; i < int(group.options.size()); ++i) {
            if (QString::fromUtf8(group.options[i].result).contains(letter))
                found.append({&page, &group, i});
        }
    }
    return found;
}

} // namespace

Designation designation(QStringView text)
{
    QString plain;
    for (const QChar c : text) {
        if (!c.isSpace())
            plain.append(cyrillic(c.toUpper()));
    }
    const auto isDigit = [](QChar c) {
        return c.isDigit();
    };
    const auto digitsFrom = std::find_if(plain.cbegin(), plain.cend(), isDigit);
    const auto restFrom = std::find_if_not(digitsFrom, plain.cend(), isDigit);
    return {QString(plain.cbegin(), digitsFrom - plain.cbegin()),
            QString(digitsFrom, restFrom - digitsFrom),
            QString(restFrom, plain.cend() - restFrom)};
}

QString OptionRef::buttonName() const
{
    return optionName(*group, index);
}

QString TypeEntry::name() const
{
    return family.letters + QLatin1Char(' ') + family.digits;
}

namespace TypeIndex {

const QList<TypeEntry> &types()
{
    static const QList<TypeEntry> index = buildIndex();
    return index;
}

const ResultSlot *typeSlot(const MarkingPage &page)
{
    const auto found = std::find_if(page.results.begin(), page.results.end(), showsType);
    return found == page.results.end() ? nullptr : &*found;
}

QList<const TypeEntry *> find(QStringView typed)
{
    const Designation asked = designation(typed);
    QList<const TypeEntry *> found;
    for (const TypeEntry &type : types()) {
        const bool number
            = asked.rest.isEmpty() ? type.family.digits.startsWith(asked.digits) : type.family.digits == asked.digits;
        if (number && type.family.letters.startsWith(asked.letters))
            found.append(&type);
    }
    return found;
}

QList<Marking> markings(const TypeEntry &type, QStringView group)
{
    const QChar letter = groupLetter(group);
    QList<Marking> found;
    for (const OptionRef &option : type.options) {
        // a marked body that names its group ("КТ3126А")
        const QString variant = designation(QString::fromUtf8(option.option().result)).rest;
        if (!variant.isEmpty()) {
            if (letter.isNull() || variant.startsWith(letter))
                found.append({option, {}});
            continue;
        }
        const QList<OptionRef> groups = letter.isNull() ? QList<OptionRef>() : groupOptions(*option.page, letter);
        if (groups.isEmpty())
            found.append({option, {}});
        for (const OptionRef &groupOption : groups)
            found.append({option, groupOption});
    }
    return found;
}

} // namespace TypeIndex
