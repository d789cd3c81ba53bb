// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The module morvane_print: the one place that uses Qt PrintSupport.
#include "printpreview.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <type_traits>

extern "C" Q_DECL_EXPORT QDialog *morvaneOpenPrintPreview(QWidget *parent, const char *name, PaintPages paint)
{
    static_assert(std::is_same_v<decltype(morvaneOpenPrintPreview), OpenPrintPreview>);
    // the dialog's own printer: the system's default, on its own paper
    auto *preview = new QPrintPreviewDialog(parent);
    preview->setObjectName(QStringLiteral("ChartPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QPrinter *printer = preview->printer();
    printer->setDocName(QString::fromUtf8(name));
    // Without a printer "Печать" writes a PDF, and its file dialog starts where the file is
    // named: in the user's documents, not in the working folder, which may be the program's own.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        printer->setOutputFileName(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                       .filePath(QString::fromUtf8(name) + QStringLiteral(".pdf")));
    }
    QObject::connect(
        preview, &QPrintPreviewDialog::paintRequested, preview, [paint](QPrinter *target) { paint(*target); });
    preview->open();
    return preview;
}
