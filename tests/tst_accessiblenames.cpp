// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads on every page, through Qt's accessibility interfaces, which the
// AT-SPI bridge serves: every option has a name of its own, a caption-less option is described
// in words that its tooltip repeats, no description is markup, and every slot says what kind of
// result it shows.
#include "catalogue.h"
#include "programwindows.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>

namespace {

// The kind of a result, told by its shape alone, as the word a slot showing it is called by.
QString kindOf(const QString &result)
{
    static const QStringList months
        = QStringLiteral("Январь Февраль Март Апрель Май Июнь Июль Август Сентябрь Октябрь Ноябрь Декабрь").split(u' ');
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    // a Cyrillic capital, perhaps with the letter it may also stand for: "Л(И)"
    static const QRegularExpression groupLetter(QStringLiteral("^[А-Я](\\([А-Я]\\))?$"));
    if (year.match(result).hasMatch())
        return QStringLiteral("Год");
    if (months.contains(result))
        return QStringLiteral("Месяц");
    if (groupLetter.match(result).hasMatch())
        return QStringLiteral("Группа");
    if (result.startsWith(u"КТ") || result.startsWith(u"КП"))
        return QStringLiteral("Тип");
    return QStringLiteral("no kind (%1)").arg(result);
}

// A line edit is named by what it shows and tells its text beside; a label's text is its name,
// so what it shows is its description.
QString whatSlotSays(QWidget *slot)
{
    return accessibleText(slot, QAccessible::Name);
}

} // namespace

class tst_AccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void shouldNameEveryOptionOnItsOwn_data() { pages(); }
    void shouldNameEveryOptionOnItsOwn();
    void shouldDescribeCaptionlessOptionsInWords_data() { pages(); }
    void shouldDescribeCaptionlessOptionsInWords();
    void shouldNameTheKindOfResultEachSlotShows_data() { pages(); }
    void shouldNameTheKindOfResultEachSlotShows();
    void shouldTellEachOptionsResultAndPlace_data() { pages(); }
    void shouldTellEachOptionsResultAndPlace();
    void shouldWriteTheGroupLetterOnABodyInCyrillic_data() { pages(); }
    void shouldWriteTheGroupLetterOnABodyInCyrillic();

private:
    void pages();
    QWidget *page() const;

    std::unique_ptr<ProgramWindows> m_windows;
    QTabWidget *m_pages = nullptr;
};

void tst_AccessibleNames::initTestCase()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->mainWindow));
    // as a screen reader's bridge does when one starts; the names come once one listens
    QAccessible::setActive(true);
    m_pages = child<QTabWidget>(&m_windows->mainWindow, "PageControl1");
    QVERIFY(m_pages);
}

void tst_AccessibleNames::cleanupTestCase()
{
    m_windows.reset();
}

void tst_AccessibleNames::pages()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_pages->count(); ++i)
        QTest::newRow(qPrintable(m_pages->tabText(i))) << i;
}

QWidget *tst_AccessibleNames::page() const
{
    QFETCH(int, index);
    return m_pages->widget(index);
}

// A button without a name of its own takes its frame's title, so names must differ within a group.
void tst_AccessibleNames::shouldNameEveryOptionOnItsOwn()
{
    QStringList unnamed;
    QHash<QWidget *, QStringList> namesByGroup;
    for (QRadioButton *option : page()->findChildren<QRadioButton *>()) {
        const QString name = accessibleText(option, QAccessible::Name);
        QStringList &group = namesByGroup[option->parentWidget()];
        if (name.isEmpty() || group.contains(name))
            unnamed << option->objectName() + u' ' + name;
        group << name;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
}

void tst_AccessibleNames::shouldDescribeCaptionlessOptionsInWords()
{
    QStringList faults;
    for (QRadioButton *option : page()->findChildren<QRadioButton *>()) {
        const QString name = accessibleText(option, QAccessible::Name);
        const QString description = accessibleText(option, QAccessible::Description);
        if (description.contains(u'<'))
            faults << option->objectName() + QStringLiteral(" is described in markup");
        // named in words that the tooltip shows, and not described by the same words again, which
        // a screen reader would read twice
        if (option->text().isEmpty() && (name.isEmpty() || option->toolTip() != name || description == name))
            faults << QStringLiteral("%1: name %2, description %3, tooltip %4")
                          .arg(option->objectName(), name, description, option->toolTip());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// Every option is clicked, so every slot shows each result it receives; what the slot is called
// must name the one kind they all are. A slot described as another one fails.
void tst_AccessibleNames::shouldNameTheKindOfResultEachSlotShows()
{
    QWidget *shown = page();
    m_pages->setCurrentWidget(shown);
    QList<QWidget *> resultSlots;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QLabel *>(widget))
            resultSlots << widget;
    }
    QHash<QWidget *, QSet<QString>> kindsShown;
    for (QRadioButton *option : shown->findChildren<QRadioButton *>()) {
        clickOption(option);
        QVERIFY2(option->isChecked(), qPrintable(option->objectName()));
        for (QWidget *slot : resultSlots) {
            if (!slotText(slot).isEmpty())
                kindsShown[slot] << kindOf(slotText(slot));
        }
    }
    QStringList faults;
    for (QWidget *slot : resultSlots) {
        const QStringList kinds = kindsShown.value(slot).values();
        const QString said = whatSlotSays(slot);
        if (kinds.size() != 1 || !said.contains(kinds.first())) {
            const QString shows = kinds.isEmpty() ? QStringLiteral("nothing") : kinds.join(u", ");
            faults << QStringLiteral("%1 is called \"%2\" and shows %3").arg(slot->objectName(), said, shows);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// What an option gives and where it stands in its group, "КТ 6127, 14 из 18", is said with the
// option, where a screen reader says it as the focus comes and when asked where the focus is: the
// result as the slot shows it once the option is clicked, a letter that may stand for another
// ("Л(И)") in words, and left out where the option's name says it already ("Б").
void tst_AccessibleNames::shouldTellEachOptionsResultAndPlace()
{
    QFETCH(int, index);
    const MarkingPage &table = *Catalogue::pages()[index];
    QWidget *shown = page();
    m_pages->setCurrentWidget(shown);
    static const QRegularExpression either(QStringLiteral("^(.)\\((.)\\)$"));
    QStringList faults;
    for (const PositionGroup &group : table.groups) {
        auto *slot = shown->findChild<QWidget *>(QString::fromUtf8(table.results[group.slot].name));
        QVERIFY(slot);
        for (int i = 0; i < int(group.options.size()); ++i) {
            auto *option = shown->findChild<QRadioButton *>(optionName(group, i));
            QVERIFY(option);
            clickOption(option);
            const QString shows = slotText(slot);
            const QString said = QString(shows).replace(either, QStringLiteral("\\1, или \\2"));
            const QString place = QStringLiteral("%1 из %2").arg(i + 1).arg(group.options.size());
            const QString expected = shows == option->text() ? place : said + QStringLiteral(", ") + place;
            const QString description = accessibleText(option, QAccessible::Description);
            if (description != expected)
                faults << QStringLiteral("%1: \"%2\", not \"%3\"").arg(option->objectName(), description, expected);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// A body that carries its group letter among its signs is described with that letter in Cyrillic,
// which a Russian voice reads as the letter of the result: "«К»" on a КТ209К, not a Latin "K".
void tst_AccessibleNames::shouldWriteTheGroupLetterOnABodyInCyrillic()
{
    static const QString latin = QStringLiteral("ABEKMHOPCTXY");
    static const QString cyrillic = QStringLiteral("АВЕКМНОРСТХУ");
    static const QRegularExpression sign(QStringLiteral("«([^»]*)»"));
    static const QRegularExpression groupLetters(QStringLiteral("\\d([А-Я]+)\\d*$"));
    QFETCH(int, index);
    const MarkingPage &table = *Catalogue::pages()[index];
    QStringList faults;
    for (const PositionGroup &group : table.groups) {
        for (const Option &option : group.options) {
            const QString words = QString::fromUtf8(option.description ? option.description : "");
            const QString letters = groupLetters.match(QString::fromUtf8(option.result)).captured(1);
            for (const QRegularExpressionMatch &signs : sign.globalMatch(words)) {
                for (const QChar c : signs.captured(1)) {
                    const qsizetype twin = latin.indexOf(c);
                    if (twin >= 0 && letters.contains(cyrillic.at(twin)))
                        faults << QStringLiteral("%1: Latin %2 for the group letter").arg(words, c);
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

MORVANE_TEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
