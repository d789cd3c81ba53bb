// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A search for a control's name in catalogue/ finds it: the names the page tables write out, and
// the buttons and pictures a group numbers on from its first, whose range stands beside it in a
// comment ("RadioButton65–RadioButton82"). A group that grows or is renumbered without its
// comment fails.
#include "catalogue.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// "RadioButton65–RadioButton82", or the one name of a group of one.
QString range(const QString &kind, int first, int count)
{
    const QString firstName = kind + QString::number(first);
    return count == 1 ? firstName : QStringLiteral("%1–%2%3").arg(firstName, kind).arg(first + count - 1);
}

// What a search must find for each control of the page, built as buildPage() names them.
QStringList searchesFor(const MarkingPage &page)
{
    QStringList names {text(page.name)};
    if (page.panel)
        names << text(page.panel);
    for (const PlacedPicture &picture : page.pictures)
        names << text(picture.name);
    for (const ResultSlot &slot : page.results)
        names << text(slot.name);
    for (const PositionGroup &group : page.groups) {
        if (group.frame)
            names << text(group.frame);
        if (group.picture)
            names << text(group.picture->name);
        names << range(QStringLiteral("RadioButton"), group.firstButton, int(group.options.size()));
        const auto pictures = std::count_if(
            group.options.begin(), group.options.end(), [](const Option &option) { return option.picture != nullptr; });
        if (pictures > 0)
            names << range(QStringLiteral("Image"), group.firstImage, int(pictures));
    }
    return names;
}

QString catalogueSources()
{
    const QDir folder(QStringLiteral(MORVANE_SOURCE_DIR "/catalogue"));
    QString sources;
    for (const QString &name : folder.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            sources += QString::fromUtf8(file.readAll());
    }
    return sources;
}

// As a whole word, so that "Label1" is not taken for found in "Label12".
bool containsWord(const QString &sources, const QString &word)
{
    return sources.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word))));
}

} // namespace

class tst_ControlNames : public QObject
{
    Q_OBJECT

private slots:
    void shouldFindEveryControlInTheSources_data();
    void shouldFindEveryControlInTheSources();
};

void tst_ControlNames::shouldFindEveryControlInTheSources_data()
{
    QTest::addColumn<const MarkingPage *>("page");
    for (const MarkingPage *page : Catalogue::pages())
        QTest::newRow(page->tab) << page;
}

void tst_ControlNames::shouldFindEveryControlInTheSources()
{
    QFETCH(const MarkingPage *, page);
    const QString sources = catalogueSources();
    QVERIFY2(!sources.isEmpty(), MORVANE_SOURCE_DIR "/catalogue");
    QStringList missing;
    for (const QString &name : searchesFor(*page)) {
        if (!containsWord(sources, name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
}

QTEST_APPLESS_MAIN(tst_ControlNames)
#include "tst_controlnames.moc"
