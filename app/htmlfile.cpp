// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlfile.h"

#include "classiclook.h"
#include "headlessfile.h"
#include "programinfo.h"
#include "webpage.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QIODevice>

namespace {

// the signs a diagram shows that the bodies' own lettering lacks are set in the windows' font, so
// that the page's diagrams draw what the window's do
void useWindowsFont()
{
    QGuiApplication::setFont(classicFont());
}

QString title()
{
    return QString::fromLatin1(ProgramInfo::Title);
}

} // namespace

int writeHtmlFile(const QString &path, const char *command)
{
    return writeWithoutWindow(path, command, Say::CannotWritePage, [](QIODevice &device) {
        useWindowsFont();
        return writeAll(device, WebPage::html(title()));
    });
}

int writeSiteFolder(const QString &folder, const char *command)
{
    // the folder itself is made where it is missing; a missing folder above it is said as the
    // first file's
    QDir().mkdir(folder);
    QStringList paths;
    for (const QString &name : WebPage::siteFiles())
        paths.append(QDir(folder).filePath(name));
    return writeFilesWithoutWindow(paths, command, Say::CannotWritePage, [] {
        useWindowsFont();
        // the home screen's caption: the program's name without its version
        return WebPage::site(title(), title().section(u' ', 0, 0));
    });
}
