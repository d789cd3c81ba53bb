// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The index from a type to its markings, held against the page tables it is worked out from,
// and what it finds for what a person types.
#include "catalogue.h"
#include "testsupport.h"
#include "typeindex.h"

#include <QRegularExpression>

namespace {

// Checks the type index at three depths: splitting typed text into letters, number and rest,
// collecting options under types, and reporting what a search used or left out. The index walk
// compares two independent readings of the page tables, the index's own and a regular
// expression's, and joins them through a page-and-button key that both sides must build alike. The
// table-driven tests turn types and markings into plain strings, so a row fixes their order as
// well as their content. The tests share no state and can run in any order.
QString key(const MarkingPage &page, const QString &button)
{
    return QString::fromUtf8(page.name) + u':' + button;
}

// What an option shows, as these rows name it: a marked body by its number on its page ("№14"),
// any other option by its result ("КТ 3102", "Г").
QString shown(const OptionRef &ref)
{
    // The index counts from zero and the label from one, so index 13 shows as №14. Rows name
    // bodies by these numbers, so inserting a body into a page's table shifts the expected text of
    // those after it.
    return ref.option().picture ? QStringLiteral("№%1").arg(ref.index + 1) : text(ref.option().result);
}

// "Кодовая КТ 3102+Г, Нестандартная 1 №14": the page and the options a marking checks.
QString toString(const QList<Marking> &markings)
{
    QStringList texts;
    for (const Marking &marking : markings) {
        // The type option is printed for each marking, the group only when the marking has one. A
        // page that lacks the typed group letter thus shows as "КТ 3107" without a plus, while one
        // that has it shows as "КТ 3107+М".
        QString line = text(marking.type.page->tab) + u' ' + shown(marking.type);
        if (marking.group)
            line += u'+' + shown(*marking.group);
        texts.append(line);
    }
    return texts.join(QStringLiteral(", "));
}

QStringList names(const QList<const TypeEntry *> &types)
{
    QStringList texts;
    for (const TypeEntry *type : types)
        texts.append(type->name());
    return texts;
}

// Same result for the full list, which holds entries by value where a find gives pointers. The
// empty-line row uses it to expect every type in the index's own order.
QStringList names(const QList<TypeEntry> &types)
{
    QStringList texts;
    for (const TypeEntry &type : types)
        texts.append(type.name());
    return texts;
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data and runs it once per row,
// so renaming one of the two alone leaves the test without its rows.
class tst_TypeIndex : public QObject
{
    Q_OBJECT

private slots:
    void shouldSplitDesignations_data();
    void shouldSplitDesignations();
    void shouldIndexEveryTypeOptionOnceUnderItsType();
    void shouldFindWhatIsTyped_data();
    void shouldFindWhatIsTyped();
    void shouldFindEveryTypeWhenNothingIsTyped();
    void shouldSayWhatTheSearchDid_data();
    void shouldSayWhatTheSearchDid();
};

void tst_TypeIndex::shouldSplitDesignations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("rest");

    // The number is the first run of digits. Digits that come after a later letter stay in the
    // rest, so 3117 ends at А and the 1 goes with it.
    QTest::newRow("variant after the number") << "КТ3117А1"
                                              << "КТ"
                                              << "3117"
                                              << "А1";
    QTest::newRow("as a code page writes it") << "КТ 3102"
                                              << "КТ"
                                              << "3102"
                                              << "";
    QTest::newRow("КП") << "КП 103"
                        << "КП"
                        << "103"
                        << "";
    QTest::newRow("two letters after the number") << "КТ339АМ"
                                                  << "КТ"
                                                  << "339"
                                                  << "АМ";
    QTest::newRow("either letter") << "КТ 339 Л(И)"
                                   << "КТ"
                                   << "339"
                                   << "Л(И)";
    QTest::newRow("lower case and spaces") << " кт 3102 в "
                                           << "КТ"
                                           << "3102"
                                           << "В";
    // The typed letters are Latin and the expected ones Cyrillic. They look the same on screen, so
    // a failure here can print two strings that seem equal.
    QTest::newRow("Latin look-alikes") << "KT3102B"
                                       << "КТ"
                                       << "3102"
                                       << "В";
    QTest::newRow("Latin lower case") << "kt3126a"
                                      << "КТ"
                                      << "3126"
                                      << "А";
    QTest::newRow("КП in Latin letters") << "kp103"
                                         << "КП"
                                         << "103"
                                         << "";
    // G resembles no Cyrillic capital, so it stays Latin. It is not turned into Г by sound, which
    // would make the text ask for a group the person did not type.
    QTest::newRow("a letter that has no look-alike") << "KT3102G"
                                                     << "КТ"
                                                     << "3102"
                                                     << "G";
    QTest::newRow("number only") << "3102"
                                 << ""
                                 << "3102"
                                 << "";
    QTest::newRow("letters only") << "кт"
                                  << "КТ"
                                  << ""
                                  << "";
    QTest::newRow("digit in the variant") << "КТ208Е1"
                                          << "КТ"
                                          << "208"
                                          << "Е1";
    QTest::newRow("full-width") << "ＫＴ３１０２Ｂ"
                                << "КТ"
                                << "3102"
                                << "В";
    QTest::newRow("zero-width characters") << "КТ\u200B3102\u200DА\uFEFF"
                                           << "КТ"
                                           << "3102"
                                           << "А";
    QTest::newRow("blank") << " \t "
                           << ""
                           << ""
                           << "";
}

void tst_TypeIndex::shouldSplitDesignations()
{
    QFETCH(QString, text);
    const Designation split = designation(text);
    // QTEST compares with the row's column of that name and leaves the function at the first
    // mismatch, so wrong letters hide whatever is wrong with the digits or the rest.
    QTEST(split.letters, "letters");
    QTEST(split.digits, "digits");
    QTEST(split.rest, "rest");
}

// Every option whose result names a type, letters КТ or КП and a number, is found exactly once,
// under the type of that number; no group letter, year or month is found at all.
void tst_TypeIndex::shouldIndexEveryTypeOptionOnceUnderItsType()
{
    QHash<QString, int> found;
    QStringList families;
    for (const TypeEntry &type : TypeIndex::types()) {
        const QString family = type.family.letters + type.family.digits;
        // Two entries for one family would split its markings between them, and a search would
        // show the type twice.
        QVERIFY2(!families.contains(family), qPrintable(family));
        families.append(family);
        // The number must end where the family's does: КТ310 must not accept КТ3102, hence a
        // non-digit or the end of the text after it.
        const QRegularExpression ofFamily(u'^' + family + QStringLiteral("(\\D|$)"));
        for (const OptionRef &option : type.options) {
            // Some results are written "КТ 3102" and others "КТ3117А1", while the family is joined
            // without a space, so spaces go before the match.
            const QString result = QString::fromUtf8(option.option().result).remove(u' ');
            QVERIFY2(ofFamily.match(result).hasMatch(), qPrintable(result + QStringLiteral(" under ") + family));
            ++found[key(*option.page, option.buttonName())];
        }
    }

    // Decides what names a type from the result text alone, without asking the index, so an error
    // in the index's splitting cannot hide itself here. The space is optional because pages write
    // results both ways.
    const QRegularExpression namesType(QStringLiteral("^К[ТП] ?\\d"));
    int typeRows = 0;
    for (const MarkingPage *page : Catalogue::pages()) {
        for (const PositionGroup &group : page->groups) {
            for (int i = 0; i < int(group.options.size()); ++i) {
                const bool isType = namesType.match(QString::fromUtf8(group.options[i].result)).hasMatch();
                const QString option = key(*page, optionName(group, i));
                // Catches three errors at once: a type option left out, one listed twice, and a
                // group letter, year or month taken for a type. value() gives 0 for an absent key
                // without inserting it; operator[] would add the key and spoil the size compared
                // at the end.
                QVERIFY2(found.value(option) == (isType ? 1 : 0), qPrintable(option));
                typeRows += isType;
            }
        }
    }
    // The loop above looks up only buttons that stand on the pages. Equal counts also rule out an
    // indexed key that belongs to none of them.
    QCOMPARE(found.size(), typeRows);
}

void tst_TypeIndex::shouldFindWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("markings"); // of the first type found, with the group typed

    const QStringList kt3102 {"КТ 3102"};
    const QString kt3102Markings
        = "Кодовая КТ 3102, Цветовая (2 точки) КТ 3102, Нестандартная 1 №14, Нестандартная 2 №16";
    QTest::newRow("number") << "3102" << kt3102 << kt3102Markings;
    QTest::newRow("lower case") << "кт3102" << kt3102 << kt3102Markings;
    QTest::newRow("as written") << "КТ 3102" << kt3102 << kt3102Markings;
    QTest::newRow("spaces everywhere") << " К Т 3 1 0 2 " << kt3102 << kt3102Markings;
    QTest::newRow("Latin lower case") << "kt3102" << kt3102 << kt3102Markings;
    QTest::newRow("Latin upper case") << "KT3102" << kt3102 << kt3102Markings;
    QTest::newRow("group: its options join, another group's body goes")
        << "КТ3102Г" << kt3102
        << "Кодовая КТ 3102+Г, Цветовая (2 точки) КТ 3102+Г, Нестандартная 1 №14, Нестандартная 2 №16";
    // Against the row for Г, №16 on the second non-standard page is gone, as that body is marked
    // КТ3102Г. №14 stays for both letters.
    QTest::newRow("group in a Latin look-alike")
        << "kt3102b" << kt3102 << "Кодовая КТ 3102+В, Цветовая (2 точки) КТ 3102+В, Нестандартная 1 №14";
    // A page without the typed group keeps its marking with the type alone, since dropping it
    // would hide a page that still shows the type.
    QTest::newRow("a group one page lacks")
        << "КТ 3107 М" << QStringList {"КТ 3107"}
        << "Кодовая КТ 3107+М, Цветовая (4 точки) КТ 3107, Нестандартная 1 №15, Нестандартная 1 №16";
    // One page can give two markings for one letter: И is matched by the option И and by Л(И), and
    // each becomes a marking of its own.
    QTest::newRow("И: the options for И and for Л(И)")
        << "КТ339И" << QStringList {"КТ 339"}
        << "Кодовая КТ 339+И, Цветовая (2 точки) КТ 339+И, Цветовая (2 точки) КТ 339+Л(И), Нестандартная 2 №1";
    QTest::newRow("Л: the options for Л and for Л(И)")
        << "кт 339 л" << QStringList {"КТ 339"}
        << "Кодовая КТ 339+Л, Цветовая (2 точки) КТ 339+Л(И), Нестандартная 2 №1";
    QTest::newRow("the bodies of one group")
        << "КТ3126А" << QStringList {"КТ 3126"} << "Нестандартная 1 №11, Нестандартная 1 №12, Нестандартная 1 №13";
    QTest::newRow("variant: its group letter counts")
        << "КТ3117А1" << QStringList {"КТ 3117"} << "Нестандартная 1 №1, Нестандартная 2 №6";
    QTest::newRow("part of a number") << "310" << QStringList {"КТ 3102", "КТ 3107"} << kt3102Markings;
    // In text order 3102 would come before 313, because 0 sorts before 3. Here 313 and 316 lead,
    // and the markings column follows the first type, so a wrong order fails both columns.
    QTest::newRow("numbers compare as numbers")
        << "31"
        << QStringList {"КТ 313", "КТ 316", "КТ 3102", "КТ 3107", "КТ 3117", "КТ 3126", "КТ 3128", "КТ 3157", "КТ 3166"}
        << "Кодовая КТ 313, Цветовая (2 точки) КТ 313";
    QTest::newRow("letters only") << "кп" << QStringList {"КП 103", "КП 364", "КП 501"} << "Кодовая КП 103";
    QTest::newRow("КП in Latin letters") << "KP364" << QStringList {"КП 364"} << "Цветовая (2 точки) КП 364";
    QTest::newRow("no such number") << "КТ999" << QStringList() << "";
    QTest::newRow("no such letters") << "abc" << QStringList() << "";
    // Digits match from their start, letters only as a whole: Т is not accepted for КТ although
    // 3102 exists.
    QTest::newRow("letters cut short") << "Т3102" << QStringList() << "";
    // "310" alone finds two types, but a group letter after it marks the number as finished, and
    // there is no type 310.
    QTest::newRow("a group needs the whole number") << "310Г" << QStringList() << "";
}

void tst_TypeIndex::shouldFindWhatIsTyped()
{
    QFETCH(QString, typed);
    const QList<const TypeEntry *> found = TypeIndex::find(typed);
    QTEST(names(found), "types");
    // first() needs a non-empty list, so rows that expect no types leave their markings column
    // unread.
    if (!found.isEmpty())
        QTEST(toString(TypeIndex::markings(*found.first(), designation(typed).rest)), "markings");
}

void tst_TypeIndex::shouldFindEveryTypeWhenNothingIsTyped()
{
    // Only the counts are compared. Blank input has to behave like empty input, not like a search
    // for something that matches nothing.
    QCOMPARE(TypeIndex::find(u"").size(), TypeIndex::types().size());
    QCOMPARE(TypeIndex::find(u"  ").size(), TypeIndex::types().size());
}

void tst_TypeIndex::shouldSayWhatTheSearchDid_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a family not in the catalogue: its neighbours")
        << "КТ 315" << QStringList {"КТ 3157"} << false << "" << QStringList {"КТ 315 в справочнике нет.", "Похожие:"};
    // The group keeps what was typed even when no page has it; only the line tells the person that
    // it had no effect.
    QTest::newRow("a group letter no page has")
        << "КТ3102Я" << QStringList {"КТ 3102"} << true << "Я" << QStringList {"«Я» при поиске не учтено."};
    // Е is used as the group letter, so only М is reported, although the group holds both.
    QTest::newRow("letters after the group")
        << "КТ3102ЕМ" << QStringList {"КТ 3102"} << true << "ЕМ" << QStringList {"«М» при поиске не учтено."};
    // The same shape as ЕМ, but a body of this type carries БМ in full, so nothing is left over to
    // report.
    QTest::newRow("letters after the group that a body carries")
        << "КТ368БМ" << QStringList {"КТ 368"} << true << "БМ" << QStringList();
    QTest::newRow("a variant that a body carries")
        << "КТ3117А1" << QStringList {"КТ 3117"} << true << "А1" << QStringList();
    QTest::newRow("a prefix other than КТ or КП")
        << "2Т3102" << QStringList {"КТ 3102"} << true << "" << QStringList {"«2Т» при поиске не учтено."};
    // The line quotes the prefix in its converted form, Cyrillic and upper case, not as it was
    // typed.
    QTest::newRow("the same with a Latin T")
        << "2t3102" << QStringList {"КТ 3102"} << true << "" << QStringList {"«2Т» при поиске не учтено."};
    QTest::newRow("the number alone") << "3102" << QStringList {"КТ 3102"} << true << "" << QStringList();
    QTest::newRow("Latin lower case with a group")
        << "kt3107б" << QStringList {"КТ 3107"} << true << "Б" << QStringList();
    // found is false although every type is listed: it says that a typed family was recognised,
    // not that the list has entries.
    QTest::newRow("an empty line") << "" << names(TypeIndex::types()) << false << "" << QStringList();
    QTest::newRow("no neighbours") << "КТ999" << QStringList() << false << ""
                                   << QStringList {"КТ 999 в справочнике нет."};
    QTest::newRow("a number without letters, and its neighbours")
        << "310" << QStringList {"КТ 3102", "КТ 3107"} << false << ""
        << QStringList {"310 в справочнике нет.", "Похожие:"};
    // Б is not reported as unused, because the missing family is the reason it had no effect.
    // Compare КТ999Я below, where Я is reported as well.
    QTest::newRow("a group asked of a family not in the catalogue")
        << "КТ315Б" << QStringList {"КТ 3157"} << false << "Б" << QStringList {"КТ 315 в справочнике нет.", "Похожие:"};
    // Parts are reported in typing order. Я is no group letter on any page, so it takes М with it
    // into one line, unlike ЕМ, where Е is used.
    QTest::newRow("everything left out at once")
        << "2Т3102ЯМ" << QStringList {"КТ 3102"} << true << "ЯМ"
        << QStringList {"«2Т» при поиске не учтено.", "«ЯМ» при поиске не учтено."};
    // Letters without a number name no family, so there is nothing to call absent and no line is
    // given.
    QTest::newRow("letters only") << "кп" << QStringList {"КП 103", "КП 364", "КП 501"} << false << "" << QStringList();
    QTest::newRow("full-width digits") << "３１０２" << QStringList {"КТ 3102"} << true << "" << QStringList();
    QTest::newRow("full-width letters and digits")
        << "ＫＴ３１０２" << QStringList {"КТ 3102"} << true << "" << QStringList();
    QTest::newRow("zero-width characters in what is left out")
        << "КТ3102Е\u200BМ\u200B" << QStringList {"КТ 3102"} << true << "ЕМ"
        << QStringList {"«М» при поиске не учтено."};

    // what follows the group is named whether or not the family is in the catalogue
    QTest::newRow("digits after the group of a type found")
        << "КТ3102Б999" << QStringList {"КТ 3102"} << true << "Б999" << QStringList {"«999» при поиске не учтено."};
    QTest::newRow("digits after the group of a family not in the catalogue")
        << "КТ315Б999" << QStringList {"КТ 3157"} << false << "Б999"
        << QStringList {"КТ 315 в справочнике нет.", "«999» при поиске не учтено.", "Похожие:"};
    // The neighbour КТ 3117 does have a body marked А1, yet the 1 is reported: the variant is
    // judged for the typed family, not for its neighbours.
    QTest::newRow("a variant asked of a family not in the catalogue")
        << "КТ311А1" << QStringList {"КТ 3117"} << false << "А1"
        << QStringList {"КТ 311 в справочнике нет.", "«1» при поиске не учтено.", "Похожие:"};
    QTest::newRow("a letter no page has after a family not in the catalogue")
        << "КТ999Я" << QStringList() << false << "Я"
        << QStringList {"КТ 999 в справочнике нет.", "«Я» при поиске не учтено."};

    // a second type is not used, and its letters are no group
    QTest::newRow("a second type") << "КТ3102 КТ3107" << QStringList {"КТ 3102"} << true << ""
                                   << QStringList {"«КТ3107» при поиске не учтено."};
    // КТ followed by digits starts a second type even without a space, so it must be recognised
    // before the letters are taken as a group.
    QTest::newRow("a second type without a space")
        << "КТ3102КТ3107" << QStringList {"КТ 3102"} << true << "" << QStringList {"«КТ3107» при поиске не учтено."};
    QTest::newRow("a second type in Latin letters")
        << "kt3102 kp103" << QStringList {"КТ 3102"} << true << "" << QStringList {"«КП103» при поиске не учтено."};
    QTest::newRow("a second type after the group")
        << "КТ3102Г КТ3107" << QStringList {"КТ 3102"} << true << "Г" << QStringList {"«КТ3107» при поиске не учтено."};
    QTest::newRow("a second type after a variant a body carries")
        << "КТ3117А1 КТ3102" << QStringList {"КТ 3117"} << true << "А1"
        << QStringList {"«КТ3102» при поиске не учтено."};
    QTest::newRow("a second type after letters left out")
        << "КТ3102ЕМ КТ3107" << QStringList {"КТ 3102"} << true << "ЕМ"
        << QStringList {"«М» при поиске не учтено.", "«КТ3107» при поиске не учтено."};
    // The series digit 2 belongs to the second type and is quoted with it, not added to the group
    // Б. "Похожие:" stays last, after the parts left out.
    QTest::newRow("a second type with a series, after a family not in the catalogue")
        << "КТ315Б 2Т3102" << QStringList {"КТ 3157"} << false << "Б"
        << QStringList {"КТ 315 в справочнике нет.", "«2Т3102» при поиске не учтено.", "Похожие:"};
    QTest::newRow("a second type after a prefix left out")
        << "2Т3102 КТ3107" << QStringList {"КТ 3102"} << true << ""
        << QStringList {"«2Т» при поиске не учтено.", "«КТ3107» при поиске не учтено."};
    // Only one second type is split off. The remainder is quoted as a single piece with its spaces
    // removed.
    QTest::newRow("everything after the second type goes with it")
        << "КТ3102 КТ3107 КТ315Б" << QStringList {"КТ 3102"} << true << ""
        << QStringList {"«КТ3107КТ315Б» при поиске не учтено."};
}

// The types the search offers, whether the typed family is among them, the group it asks the
// markings for, and the lines it says: that the family is not in the catalogue, then each part
// of the line it did not use.
void tst_TypeIndex::shouldSayWhatTheSearchDid()
{
    QFETCH(QString, typed);
    const TypeIndex::Search found = TypeIndex::search(typed);
    QTEST(names(found.types), "types");
    QTEST(found.found, "found");
    QTEST(found.group, "group");
    QTEST(found.lines, "lines");
    // Holds for every row without a column of its own: the neighbours flag and the "Похожие:" line
    // must appear together, or the list of types would be shown under the wrong heading.
    QCOMPARE(found.neighbours, found.lines.contains(QStringLiteral("Похожие:")));
}

// The test class is declared in this source file, so its moc output has to be included after it;
// without that include the Q_OBJECT members have no definitions and linking fails.
MORVANE_TEST_MAIN(tst_TypeIndex)
#include "tst_typeindex.moc"
