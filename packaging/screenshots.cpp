// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's and the AppStream description's screenshots from the real windows:
//   morvane_screenshots DIR
// shows each marking page with a marking chosen, position by position, then the About window and
// the search window on КТ3107, and saves each window as DIR/<name>.png. Run it on the offscreen platform
// (scripts/screenshots).
#include "catalogue.h"
#include "classiclook.h"
#include "programwindows.h"
#include "searchwindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdio>

namespace {

// One marking per page, as a person holding the part would point it out.
struct PageShot {
    const char *file;
    QStringList choices;
};
QList<PageShot> pageShots()
{
    return {
        {"code-page", optionNames(Catalogue::codePage, {"КТ 339", "Б", "X", "5"})},
        {"four-dot-page", optionNames(Catalogue::fourDotPage, {"КТ 3107", "Б", "Май", "1985"})},
        {"two-dot-page", optionNames(Catalogue::twoDotPage, {"КТ 3102", "В"})},
        {"non-standard-page-1", {optionName(Catalogue::nonStandardPage1, 0, 6)}},
        {"non-standard-page-2", {optionName(Catalogue::nonStandardPage2, 0, 15)}},
    };
}

bool save(QWidget &window, const QString &dir, const char *file)
{
    const QString path = QStringLiteral("%1/%2.png").arg(dir, QLatin1String(file));
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    applyClassicLook(app);
    ProgramWindows windows;
    windows.mainWindow.show();

    const QList<PageShot> shots = pageShots();
    auto *pages = windows.mainWindow.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    if (!pages || pages->count() != int(shots.size())) {
        std::fprintf(stderr, "the screenshots are of %d pages, the program has others\n", int(shots.size()));
        return 1;
    }
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        for (const QString &name : shots[page].choices) {
            auto *option = windows.mainWindow.findChild<QRadioButton *>(name);
            if (!option) {
                std::fprintf(stderr, "no option %s\n", qPrintable(name));
                return 1;
            }
            option->click();
        }
        if (!save(windows.mainWindow, dir, shots[page].file))
            return 1;
    }

    windows.aboutWindow.showInFront();
    if (!save(windows.aboutWindow, dir, "about-window"))
        return 1;

    SearchWindow &search = windows.mainWindow.searchWindow();
    search.showType(QStringLiteral("КТ3107"));
    QCoreApplication::processEvents(); // lays out the markings just shown
    return save(search, dir, "search-window") ? 0 : 1;
}
