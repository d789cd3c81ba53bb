// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the chart on the named print queue through Qt's CUPS support:
//     printchart QUEUE          as the print preview does once a person has chosen the queue there;
//     printchart --letter       through the print preview itself, as a person at the default queue
//                               does: the page set-up button, "US Letter", OK, then "Печать" and OK.
// Ends with 0 once the job is handed to the scheduler.
#include "chart.h"
#include "chartpdf.h"
#include "fonts.h"
#include "printpreview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace {

// The preview toolbar's button of this text, as Qt names it.
QAction *previewAction(QDialog &preview, const char *text)
{
    const QString wanted = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction *action : preview.findChild<QToolBar *>()->actions()) {
        if (action->text() == wanted)
            return action;
    }
    return nullptr;
}

// When the dialog of this type opens, `answer` fills it in, and it is accepted.
template<typename Dialog, typename Answer> void whenOpen(Answer answer)
{
    QTimer::singleShot(100, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            whenOpen<Dialog>(answer);
            return;
        }
        answer(*dialog);
        dialog->accept();
    });
}

int printThroughThePreview()
{
    QDialog *preview = openPrintPreview(nullptr, Chart::DocumentName, &Chart::printAndFinish);
    if (!preview) {
        std::fputs("printchart: no print module\n", stderr);
        return 1;
    }
    QAction *pageSetup = previewAction(*preview, "Page setup");
    QAction *print = previewAction(*preview, "Print");
    if (!pageSetup || !print)
        return 1;
    bool letterChosen = false;
    whenOpen<QPageSetupDialog>([&letterChosen](QDialog &setup) {
        auto *sizes = setup.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        for (int i = 0; sizes && i < sizes->count(); ++i) {
            if (sizes->itemData(i).value<QPageSize>().id() == QPageSize::Letter) {
                sizes->setCurrentIndex(i);
                letterChosen = true;
            }
        }
    });
    pageSetup->trigger();
    if (!letterChosen) {
        std::fputs("printchart: the page set-up offers no US Letter\n", stderr);
        return 1;
    }
    whenOpen<QPrintDialog>([](QDialog &) {});
    print->trigger();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    Fonts::provideSansSerif();
    if (argc != 2) {
        std::fputs("usage: printchart QUEUE | printchart --letter\n", stderr);
        return 2;
    }
    if (qstrcmp(argv[1], "--letter") == 0)
        return printThroughThePreview();
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLocal8Bit(argv[1])), QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) {
        std::fprintf(stderr, "printchart: no print queue %s\n", argv[1]);
        return 1;
    }
    printer.setDocName(QString::fromUtf8(Chart::DocumentName));
    return Chart::print(printer) ? 0 : 1;
}
