// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The module morvane_print: the one place that uses Qt PrintSupport.
#include "printpreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <type_traits>

extern "C" Q_DECL_EXPORT QDialog *morvaneOpenPrintPreview(QWidget *parent, const char *name, PaintPages paint)
{
    static_assert(std::is_same_v<decltype(morvaneOpenPrintPreview), OpenPrintPreview>);
    // the dialog's own printer: the system's default, on its own paper
    auto *preview = new QPrintPreviewDialog(parent);
    preview->setObjectName(QStringLiteral("ChartPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->printer()->setDocName(QString::fromUtf8(name));
    QObject::connect(
        preview, &QPrintPreviewDialog::paintRequested, preview, [paint](QPrinter *printer) { paint(*printer); });
    preview->open();
    return preview;
}
