// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QPagedPaintDevice;
class QString;
class QWidget;

// Qt's print preview lives in a module of its own, morvane_print, loaded at the first print:
// linked into the program, Qt PrintSupport would cost every start 1.75 M instructions of
// relocations, for a menu item that most starts never use.

// Paints every page on the printer; false when it cannot. `pdfFile` names the PDF file the
// printer writes, when it writes one rather than the preview's pictures or a print job.
using PaintPages = bool (*)(QPagedPaintDevice &device, const QString &pdfFile);

// The module's one entry: opens the preview of what `paint` draws, window-modal over `parent`,
// on the printer's own paper; it deletes itself when closed. `name` (UTF-8) names the print
// job, and the PDF when the printer writes one.
using OpenPrintPreview = QDialog *(QWidget *parent, const char *name, PaintPages paint);
inline constexpr char OpenPrintPreviewName[] = "morvaneOpenPrintPreview";

// Loads the module, from beside the program or from where it is installed, and opens the
// preview; nothing when the module is missing.
QDialog *openPrintPreview(QWidget *parent, const char *name, PaintPages paint);
