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

// Every letter that names a group on some page: in a group slot's result ("Л(И)" names Л and И),
// or first after the number of a marked body's type ("КТ3126А").
const QString &groupLetters()
{
    static const QString letters = [] {
        QString found;
        const auto add = [&found](QStringView text) {
            for (const QChar c : text) {
                if (c.isLetter() && !found.contains(c))
                    found.append(c);
            }
        };
        for (const MarkingPage *page : Catalogue::pages()) {
            for (const PositionGroup &group : page->groups) {
                for (const Option &option : group.options) {
                    const QString result = QString::fromUtf8(option.result);
                    if (page->results[group.slot].suffix)
                        add(result);
                    else if (showsType(page->results[group.slot]))
                        add(designation(result).rest.left(1));
                }
            }
        }
        return found;
    }();
    return letters;
}

bool isKnownPrefix(const QString &letters)
{
    return std::any_of(TypeIndex::types().cbegin(), TypeIndex::types().cend(), [&letters](const TypeEntry &type) {
        return type.family.letters.startsWith(letters);
    });
}

// Whether another designation starts the plain text: a family's letters, or a series digit and
// its letter, then a number ("КТ3107", "2Т3102"). A group is one letter, and a variant digit
// follows it ("А1"), so neither reads as one.
bool startsAType(QStringView plain)
{
    if (plain.size() > 2 && plain[0].isDigit() && plain[1].isLetter() && plain[2].isDigit())
        return true;
    return std::any_of(TypeIndex::types().cbegin(), TypeIndex::types().cend(), [plain](const TypeEntry &type) {
        const QString &letters = type.family.letters;
        return plain.startsWith(letters) && plain.size() > letters.size() && plain[letters.size()].isDigit();
    });
}

// Where a second designation starts in what follows the number ("КТ3102 КТ3107"), or its end:
// the spaces between them are gone, and its letters would read as a group.
qsizetype secondTypeFrom(QStringView rest)
{
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (startsAType(rest.mid(i)))
            return i;
    }
    return rest.size();
}

// What of the rest after the family a search on `type` does not use: a first letter no page
// knows as a group, with all after it; or what follows the group letter, unless a marked body
// of the type carries it too ("КТ3117А1"). With no type found, no body carries it.
QString unusedRest(const TypeEntry *type, const QString &rest)
{
    if (rest.isEmpty())
        return {};
    if (!groupLetters().contains(rest.front()))
        return rest;
    if (rest.size() == 1)
        return {};
    const bool onABody
        = type && std::any_of(type->options.cbegin(), type->options.cend(), [&rest](const OptionRef &option) {
              return designation(QString::fromUtf8(option.option().result)).rest.startsWith(rest);
          });
    return onABody ? QString() : rest.mid(1);
}

QString notUsed(const QString &part)
{
    return u'«' + part + QStringLiteral("» при поиске не учтено.");
}

} // namespace

Designation designation(QStringView text)
{
    // compatibility forms, such as full-width digits and letters ("３１０２"), read as the plain
    // ones; what has no width, such as a zero-width space, is not part of it
    QString plain;
    for (const QChar c : text.toString().normalized(QString::NormalizationForm_KC)) {
        if (!c.isSpace() && c.category() != QChar::Other_Format)
            plain.append(cyrillic(c.toUpper()));
    }
    const auto isDigit = [](QChar c) {
        return c.isDigit();
    };
    auto digitsFrom = std::find_if(plain.cbegin(), plain.cend(), isDigit);
    // a series digit, then letters, then the number
    if (plain.size() > 1 && digitsFrom == plain.cbegin() && !plain[1].isDigit())
        digitsFrom = std::find_if(plain.cbegin() + 1, plain.cend(), isDigit);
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

Search search(QStringView typed)
{
    Designation asked = designation(typed);
    const QString secondType = asked.rest.mid(secondTypeFrom(asked.rest));
    asked.rest.chop(secondType.size());
    Search result;
    result.group = asked.rest;
    QStringList unused;
    if (!isKnownPrefix(asked.letters)) {
        unused.append(asked.letters);
        asked.letters.clear();
    }
    const QList<const TypeEntry *> alike = find(asked.letters + asked.digits);
    const auto exact = std::find_if(alike.cbegin(), alike.cend(), [&asked](const TypeEntry *type) {
        return type->family.digits == asked.digits && !asked.digits.isEmpty();
    });
    result.found = exact != alike.cend();
    // a group typed after the number asks for that type alone, as find() does
    result.types = result.found && !asked.rest.isEmpty() ? QList {*exact} : alike;
    if (const QString rest = unusedRest(result.found ? *exact : nullptr, asked.rest); !rest.isEmpty())
        unused.append(rest);
    if (!secondType.isEmpty())
        unused.append(secondType);

    if (!asked.digits.isEmpty() && !result.found) {
        const QString family = asked.letters.isEmpty() ? asked.digits : asked.letters + u' ' + asked.digits;
        result.lines.append(family + QStringLiteral(" в справочнике нет."));
    }
    for (const QString &part : std::as_const(unused))
        result.lines.append(notUsed(part));
    result.neighbours = !asked.digits.isEmpty() && !result.found && !result.types.isEmpty();
    if (result.neighbours)
        result.lines.append(QStringLiteral("Похожие:"));
    return result;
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
