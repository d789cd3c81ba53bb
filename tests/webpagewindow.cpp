// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's own windows answer, as JSON on stdout, for the web page's test to compare
// the page with: every option of every page clicked in turn with the page's one-line result after
// each click and the diagrams as they then show, and for each line pasted into "Поиск по типу" (a JSON array on
// stdin, as a megabyte's line is past what an argument may hold) the notes, the types found, the answers of the
// markings shown, and the line of the page "Показать" on the first marking brings to the front.
#include "catalogue.h"
#include "pagebuilder.h"
#include "searchwindow.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdio>

namespace {

QJsonArray pageClicks(QWidget &mainWindow)
{
    QJsonArray clicks;
    const auto pages = Catalogue::pages();
    for (int p = 0; p < int(pages.size()); ++p) {
        const MarkingPage &page = *pages[p];
        QWidget *sheet = showPage(&mainWindow, page.name);
        for (int g = 0; g < int(page.groups.size()); ++g) {
            for (int i = 0; i < int(page.groups[g].options.size()); ++i) {
                auto *button = sheet->findChild<QRadioButton *>(optionName(page.groups[g], i));
                clickOption(button);
                clicks.append(QJsonObject {{QStringLiteral("option"), QStringLiteral("o%1-%2-%3").arg(p).arg(g).arg(i)},
                                           {QStringLiteral("line"), pageResult(page, sheet)}});
            }
        }
    }
    return clicks;
}

// Each page's position diagram as the window shows it now, a PNG as a data: URL.
QJsonObject diagrams(QWidget &mainWindow)
{
    QJsonObject shown;
    const auto pages = Catalogue::pages();
    for (int p = 0; p < int(pages.size()); ++p) {
        for (const PlacedPicture &picture : pages[p]->pictures) {
            QByteArray png;
            QBuffer buffer(&png);
            mainWindow.findChild<QWidget *>(QLatin1StringView(picture.name))->grab().save(&buffer, "PNG");
            shown.insert(QString::number(p),
                         QStringLiteral("data:image/png;base64,") + QLatin1StringView(png.toBase64()));
        }
    }
    return shown;
}

// The window's notes top down, as a person reads them.
QJsonArray notes(const QWidget &window)
{
    QList<QLabel *> labels = window.findChildren<QLabel *>(QStringLiteral("Note"));
    std::sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    QJsonArray texts;
    for (const QLabel *label : std::as_const(labels))
        texts.append(label->text());
    return texts;
}

// The one-line result of the page in front of the main window.
QString lineInFront(QWidget &mainWindow)
{
    const QWidget *sheet = mainWindow.findChild<QTabWidget *>()->currentWidget();
    for (const MarkingPage *page : Catalogue::pages()) {
        if (sheet->objectName() == QLatin1StringView(page->name))
            return pageResult(*page, sheet);
    }
    return {};
}

QJsonObject searchFor(QWidget &mainWindow, SearchWindow &window, const QString &typed)
{
    auto *line = window.findChild<QLineEdit *>(QStringLiteral("SearchLine"));
    // over all the line holds, as a paste: the line's length cap tells the window what it cut
    line->selectAll();
    line->insert(typed);
    const auto *list = window.findChild<QListWidget *>(QStringLiteral("TypeList"));
    QJsonArray types;
    for (int i = 0; i < list->count(); ++i)
        types.append(list->item(i)->text());
    // each marking's name ends with what its page answers for it
    QJsonArray answers;
    for (const QWidget *marking : window.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^Marking:"))))
        answers.append(marking->accessibleName().section(QStringLiteral("; "), -1));
    QJsonObject found {{QStringLiteral("typed"), typed},
                       {QStringLiteral("notes"), notes(window)},
                       {QStringLiteral("types"), types},
                       {QStringLiteral("answers"), answers}};
    if (auto *show = window.findChild<QPushButton *>(QStringLiteral("Show"))) {
        show->click();
        found.insert(QStringLiteral("shown"), lineInFront(mainWindow));
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyClassicLook(app);
    ProgramWindows windows;
    windows.mainWindow.show();
    // the clicks first: "Показать" then starts a page over, as the test's taps do
    const QJsonArray clicks = pageClicks(windows.mainWindow);
    const QJsonObject drawn = diagrams(windows.mainWindow);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    QJsonArray searches;
    for (const QJsonValue typed : QJsonDocument::fromJson(in.readAll()).array())
        searches.append(searchFor(windows.mainWindow, windows.mainWindow.searchWindow(), typed.toString()));
    const QJsonObject answers {{QStringLiteral("clicks"), clicks},
                               {QStringLiteral("diagrams"), drawn},
                               {QStringLiteral("searches"), searches}};
    std::fputs(QJsonDocument(answers).toJson().constData(), stdout);
    return 0;
}
