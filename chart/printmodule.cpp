// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The module morvane_print: the one place that uses Qt PrintSupport.
#include "printpreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintDialog>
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

// Qt selects a line edit's text whenever Tab reaches it, and a screen reader says the text, that
// it is selected, the field with the text, and the text again, and on leaving that it is no longer
// selected: the toolbar's fields take the focus by Tab as they do from a click.
class FocusAsClicked : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QFocusEvent asClicked(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &asClicked);
        return true;
    }
};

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
    auto *asClicked = new FocusAsClicked(&preview);
    for (QLineEdit *field : toolBar->findChildren<QLineEdit *>())
        field->installEventFilter(asClicked);
    // the zoom box hands its focus to its line edit itself, past the line's filters
    for (QComboBox *zoom : toolBar->findChildren<QComboBox *>())
        zoom->installEventFilter(asClicked);
    for (QLineEdit *field : toolBar->findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(field->parentWidget()))
            continue; // the zoom box's
        QObject::connect(pages, &QPrintPreviewWidget::previewChanged, field, [field, pages] {
            field->setAccessibleName(
                QStringLiteral("Страница %1 из %2").arg(pages->currentPage()).arg(pages->pageCount()));
        });
    }
}

// Qt's print dialog makes its printer properties, where a person did not open them, at its
// "Печать", from the queue's own defaults: it sets the queue's default paper, not the one chosen
// in the preview's page set-up, which the preview shows. The paper the dialog opened on is put
// back then, so that the job prints on it and a PDF is written on it.
class PreviewPaperKeeper : public QObject
{
public:
    explicit PreviewPaperKeeper(QPrintPreviewDialog &preview)
        : QObject(&preview)
        , m_printer(*preview.printer())
    {
        preview.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto *dialog = qobject_cast<QPrintDialog *>(static_cast<QChildEvent *>(event)->child());
            if (dialog && dialog != m_dialog) {
                m_dialog = dialog;
                dialog->installEventFilter(this);
                connect(dialog, &QDialog::accepted, this, [this] { keepTheOpeningPaper(); });
            }
        } else if (event->type() == QEvent::Show && watched == m_dialog) {
            m_opened = m_printer.pageLayout();
        }
        return false;
    }

private:
    void keepTheOpeningPaper()
    {
        const QList<QDialog *> properties = m_dialog->findChildren<QDialog *>();
        const bool opened = std::any_of(properties.cbegin(), properties.cend(), [](const QDialog *dialog) {
            return dialog->testAttribute(Qt::WA_WState_ExplicitShowHide);
        });
        if (!opened && m_printer.pageLayout().pageSize() != m_opened.pageSize())
            m_printer.setPageLayout(m_opened);
    }

    QPrinter &m_printer;
    QPrintDialog *m_dialog = nullptr;
    QPageLayout m_opened;
};

// The pages shown are pictures, which a screen reader cannot read: the view says so, and where
// the same text is, so that the first Tab stop is not silent either. Qt makes two Tab stops of
// it, the pages widget, which takes the focus as the preview opens, and the view of the pages
// inside it: the widget hands its focus on to the view, which scrolls the pages by the keys.
void sayWhatThePagesAre(QPrintPreviewDialog &preview)
{
    auto *pages = preview.findChild<QPrintPreviewWidget *>();
    auto *view = pages ? pages->findChild<QGraphicsView *>() : nullptr;
    if (!view)
        return;
    pages->setFocusProxy(view);
    view->setAccessibleName(QStringLiteral("Страницы таблицы, картинка"));
    view->setAccessibleDescription(
        QStringLiteral("Тот же текст для чтения — в веб-странице (morvane --html файл) и в PDF (morvane --chart "
                       "файл)"));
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
    new PreviewPaperKeeper(*preview);
    keepWideEnoughForItsToolbar(*preview);
    openToTheKeyboard(*preview);
    sayWhatThePagesAre(*preview);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [paint](QPrinter *target) {
        // the preview paints its pictures of the pages through a painting engine of its own
        const bool writesPdf
            = target->outputFormat() == QPrinter::PdfFormat && target->paintEngine()->type() == QPaintEngine::Pdf;
        paint(*target, writesPdf ? target->outputFileName() : QString());
    });
    preview->open();
    return preview;
}
