// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtrussian.h"

#include <QCoreApplication>
#include <QTranslator>

// Loads the catalogue before installing it, so a failed load leaves the application's translators
// as they were.
QTranslator *installQtRussian(QCoreApplication &app, const QString &directory)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"), directory)) {
        // Undeleted, it would live on as a child of `app`.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}
