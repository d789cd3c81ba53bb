// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlfile.h"

#include "classiclook.h"
#include "headlessfile.h"
#include "programinfo.h"
#include "webpage.h"

#include <QFont>
#include <QGuiApplication>
#include <QIODevice>

int writeHtmlFile(const QString &path, const char *command)
{
    return writeWithoutWindow(path, command, Say::CannotWritePage, [](QIODevice &device) {
        // the signs a diagram shows that the bodies' own lettering lacks
        // are set in the windows' font, so that the page's diagrams draw
        // what the window's do
        QGuiApplication::setFont(classicFont());
        if (device.write(WebPage::html(QString::fromLatin1(ProgramInfo::Title))) < 0)
            return lastSystemReason();
        return Message();
    });
}
