// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the chart on the named print queue through Qt's CUPS support, as the print preview
// does once a person has chosen the queue there: printchart QUEUE. Ends with 0 once the job is
// handed to the scheduler.
#include "chart.h"
#include "fonts.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    Fonts::provideSansSerif();
    if (argc != 2) {
        std::fputs("usage: printchart QUEUE\n", stderr);
        return 2;
    }
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLocal8Bit(argv[1])), QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) {
        std::fprintf(stderr, "printchart: no print queue %s\n", argv[1]);
        return 1;
    }
    printer.setDocName(QString::fromUtf8(Chart::DocumentName));
    return Chart::print(printer) ? 0 : 1;
}
