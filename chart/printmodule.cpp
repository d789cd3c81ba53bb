// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The module morvane_print: the one place that uses Qt PrintSupport.
#include "printpreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>
#include <type_traits>

namespace {

// Qt opens a dialog at most two thirds of the screen wide, which at 150 % on a 1280 × 1024 screen
// would put the toolbar's last buttons, "Печать" among them, behind its overflow button: the
// preview is at least as wide as its toolbar. Where the screen is narrower than that (200 % on
// 1280), the toolbar's icons are made smaller until it fits. Its height Qt sets when it opens,
// from the pages, which it lays out only then.
void keepWideEnoughForItsToolbar(QDialog &preview)
{
    auto *toolBar = preview.findChild<QToolBar *>();
    const QScreen *screen = preview.screen();
    if (!toolBar || !screen)
        return;
    preview.ensurePolished();
    const int room = screen->availableGeometry().width();
    constexpr int SmallestIcon = 12;
    for (int icon = toolBar->iconSize().width(); toolBar->sizeHint().width() > room && icon > SmallestIcon; --icon)
        toolBar->setIconSize(QSize(icon - 1, icon - 1));
    preview.setMinimumWidth(std::min(toolBar->sizeHint().width(), room));
}

// Qt leaves the toolbar's buttons to the mouse and shows the page count beside the page field,
// where a screen reader does not find it: "Печать" takes the focus by Tab too, and the page
// field is named with the count, "Страница 1 из 6".
void openToTheKeyboard(QPrintPreviewDialog &preview)
{
    auto *toolBar = preview.findChild<QToolBar *>();
    auto *pages = preview.findChild<QPrintPreviewWidget *>();
    if (!toolBar || !pages)
        return;
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : toolBar->actions()) {
        if (QWidget *button = toolBar->widgetForAction(action); button && action->text() == print)
            button->setFocusPolicy(Qt::TabFocus);
    }
    for (QLineEdit *field : toolBar->findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(field->parentWidget()))
            continue; // the zoom box's
        QObject::connect(pages, &QPrintPreviewWidget::previewChanged, field, [field, pages] {
            field->setAccessibleName(
                QStringLiteral("Страница %1 из %2").arg(pages->currentPage()).arg(pages->pageCount()));
        });
    }
}

} // namespace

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
    keepWideEnoughForItsToolbar(*preview);
    openToTheKeyboard(*preview);
    QObject::connect(
        preview, &QPrintPreviewDialog::paintRequested, preview, [paint](QPrinter *target) { paint(*target); });
    preview->open();
    return preview;
}
