// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QString;
class QTranslator;

// Installs Qt's own texts in Russian (qtbase_ru.qm from `directory`) into `app`, whatever the
// locale, so that the standard context menus and message box buttons speak the program's
// language. Returns the translator, owned by `app`; null when the file is missing or unreadable,
// and Qt's English texts stay.
QTranslator *installQtRussian(QCoreApplication &app, const QString &directory);
