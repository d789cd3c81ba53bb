// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "printpreview.h"

#include <QCoreApplication>
#include <QLibrary>

QDialog *openPrintPreview(QWidget *parent, const char *name, PaintPages paint)
{
    static OpenPrintPreview *open = nullptr;
    if (!open) {
        const QString programDir = QCoreApplication::applicationDirPath();
        for (const QString &dir : {programDir, programDir + QStringLiteral("/" MORVANE_PRINT_MODULE_FROM_PROGRAM)}) {
            // stays loaded to the end, as the library object does not unload it
            QLibrary module(dir + QStringLiteral("/morvane_print"));
            open = reinterpret_cast<OpenPrintPreview *>(module.resolve(OpenPrintPreviewName));
            if (open)
                break;
        }
    }
    return open ? open(parent, name, paint) : nullptr;
}
