// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartfile.h"

#include "chartpdf.h"
#include "headlessfile.h"

// Passes the chart's PDF writer, with the paper bound in, to the shared windowless file writer and
// returns its status.
int writeChartFile(const QString &path, const char *command, QPageSize::PageSizeId paper)
{
    return writeWithoutWindow(
        path, command, Say::CannotWriteChart, [paper](QIODevice &device) { return Chart::writePdf(device, paper); });
}
